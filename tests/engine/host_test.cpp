/*
 * Checks the engine's preferences, its asset lookup and its audio sources from the outside.
 * Preferences are read back after `engine.emplace` has replaced the running engine with one on the
 * same profile folder, so the values come from disk and not from memory. Sound is judged either by
 * the loudest sample that a loopback device renders or by how long `IsPlaying` holds while frames
 * run. The mixer's volume and device belong to no single source, so the tests that change them put
 * the volume back to 1 and close the device.
 */
#include <sys/resource.h>

#include <csignal>

#include "base/strings.h"
#include "engine/audio/audio.h"
#include "engine/host/preferences.h"
#include "engine/host/resources.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class HostTest : public support::EngineTest {
protected:
    /// A second of a square wave at 400 Hz, of that height.
    static std::shared_ptr<AudioClip> SquareTone(int16_t height) {
        auto tone = std::make_shared<AudioClip>();
        tone->name = "tone";
        tone->sampleRate = 8000;
        // One wave is 8000 / 400 = 20 samples, ten up and ten down, and as many samples as the
        // rate make one second. Negating an `int16_t` gives an `int`, hence the cast back.
        for (int i = 0; i < tone->sampleRate; ++i)
            tone->samples.push_back(i % 20 < 10 ? height : int16_t(-height));
        return tone;
    }

    /// The loudest sample of the loopback device after a frame, once what it held before has gone out.
    auto LoudnessAfterAFrame() {
        RunFrame();
        // The first rendering is thrown away and the second measured. Its 0.05 s hold 20 waves of
        // the 400 Hz tone, so a crest is met wherever the wave stands.
        AudioMixer::RenderLoopback(0.05f);
        return std::ranges::max(AudioMixer::RenderLoopback(0.05f));
    }
};

TEST_F(HostTest, PreferencesKeepTheirTypesAcrossARestart) {
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("volume", 1);
    EXPECT_TRUE(Preferences::SetStringArray("list", {"a|b", "", "c"}));
    // A refused list must leave the earlier one in place: the checks after the restart still find
    // that.
    EXPECT_FALSE(Preferences::SetStringArray("list", {std::string(256, 'x')}));
    engine.emplace(profile.GetPath());

    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    // The key holds a float, so asking for an int gives the default and does not convert the 1.
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    // Read as a string, the list shows how it is stored: a coded head, a bar, then the entries run
    // together. "a|b", "" and "c" become "a|bc", so a bar inside an entry separates nothing.
    EXPECT_EQ(Preferences::GetString("list"), "AwMAAQ==|a|bc");
    EXPECT_EQ(Preferences::GetStringArray("list"), (std::vector<std::string>{"a|b", "", "c"}));
}

TEST_F(HostTest, DamagedPreferencesAreSetAsideNotLost) {
    WriteFile(profile / "preferences.json", R"({"count":)");
    engine.emplace(profile.GetPath());
    EXPECT_FALSE(Preferences::HasKey("count"));
    EXPECT_EQ(ReadFile(profile / "preferences.json.damaged"), R"({"count":)");
}

TEST_F(HostTest, PreferencesForgetAKeyOrEverything) {
    Preferences::SetString("name", "Ravi Kumar");
    // Zero is a stored value like others: the key must exist until it is deleted, and only then
    // does the default of 5 come through.
    Preferences::SetInt("coins", 0);
    EXPECT_TRUE(Preferences::HasKey("coins"));
    Preferences::DeleteKey("coins");
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_EQ(Preferences::GetInt("coins", 5), 5);
    EXPECT_EQ(Preferences::GetString("name"), "Ravi Kumar");
    Preferences::SetInt("kept", 1);
    Preferences::DeleteAllBut(std::array{"kept"});
    EXPECT_FALSE(Preferences::HasKey("name"));
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
    Preferences::DeleteAll();
    engine.emplace(profile.GetPath());
    EXPECT_FALSE(Preferences::HasKey("kept"));
}

TEST_F(HostTest, PreferencesThatTheDiskWouldNotTakeAreWrittenOnceItWill) {
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops. The hard one stays, since a process without privileges could not
    // raise it again to restore `usual`.
    const rlimit full{1024, usual.rlim_max};
    const auto stored = [&] { return ReadFile(profile / "preferences.json").value_or(""); };

    Preferences::SetString("big", std::string(4096, 'x'));
    setrlimit(RLIMIT_FSIZE, &full);
    RunFor(0.5f);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(base::Contains(stored(), "big"));
    EXPECT_EQ(base::CurrentWriteTrouble().failingFiles, 1);
    EXPECT_TRUE(base::CurrentWriteTrouble().isForWantOfRoom);
    // Not at every frame's end, and yet with nothing changed since.
    RunFor(1);
    EXPECT_FALSE(base::Contains(stored(), "big"));
    // One second after the limit is lifted nothing has been tried again; by two and a half seconds
    // the file must be whole.
    RunFor(1.5f);
    EXPECT_TRUE(base::Contains(stored(), "big"));
    EXPECT_EQ(base::CurrentWriteTrouble().failingFiles, 0);
}

TEST_F(HostTest, ResourcesStayInsideTheAssets) {
    EXPECT_TRUE(Resources::LoadText("layouts\\theme"));
    EXPECT_TRUE(Resources::Locate("NewBats\\RED DEVIL", {".png"}));
    const std::vector<std::string> frames = Resources::List("emojis\\1");
    EXPECT_EQ(frames, (std::vector<std::string>{"emojis/1/1", "emojis/1/2", "emojis/1/3"}));
    EXPECT_TRUE(Resources::List("emojis/none").empty());
    EXPECT_TRUE(Resources::List("../assets").empty());
    // The first path would end inside the assets after all, and is refused like those that leave
    // them.
    for (const char* path : {"layouts/../layouts/theme", "..\\build.ninja", "/etc/passwd", "layouts/none"}) {
        EXPECT_FALSE(Resources::LoadText(path)) << path;
    }
}

TEST_F(HostTest, SourcesPlayInRealTimeAndTheMixerSilencesThem) {
    const auto tone = SquareTone(8000);

    AudioMixer::OpenLoopbackDevice();
    Time::SetScale(0);
    const Ref<AudioSource> source = Node::Create("speaker")->Add<AudioSource>();
    // At double pitch the one-second tone lasts 0.5 s, which the two runs below bracket. The time
    // scale of 0 must not stretch that.
    source->pitch = 2;
    source->PlayOneShot(tone);
    EXPECT_GT(LoudnessAfterAFrame(), 2000);
    AudioMixer::volume = 0;
    EXPECT_LE(LoudnessAfterAFrame(), 1);
    AudioMixer::volume = 1;
    AudioMixer::CloseDevice();

    RunFor(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.15f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(HostTest, ASourceMayBeLouderThanItsClipButNotTheMasterVolume) {
    const auto tone = SquareTone(2000);

    AudioMixer::OpenLoopbackDevice();
    Time::SetScale(0);
    const Ref<AudioSource> source = Node::Create("speaker")->Add<AudioSource>(tone);
    source->loop = true;
    source->Play();
    const int plain = LoudnessAfterAFrame();
    EXPECT_GT(plain, 1000);
    source->volume = 2;
    EXPECT_NEAR(LoudnessAfterAFrame(), plain * 2, plain * 0.1);
    source->PlayOneShot(tone, 2);
    const int both = LoudnessAfterAFrame();
    const auto heard = AudioMixer::Voices();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].clip, "tone");
    EXPECT_EQ(heard[0].gain, 2);
    EXPECT_TRUE(heard[0].loops);
    EXPECT_EQ(heard[1].gain, 4) << "the source's volume times the shot's";
    EXPECT_FALSE(heard[1].loops);

    AudioMixer::volume = 3;
    EXPECT_NEAR(LoudnessAfterAFrame(), both, plain * 0.1) << "the master volume stops at 1";
    AudioMixer::volume = 1;
    AudioMixer::CloseDevice();
}

TEST_F(HostTest, OneShotsOverlapAndCountAsPlayingUntilTheLongestEndsOrAStop) {
    const auto silence = [](float seconds) {
        auto clip = std::make_shared<AudioClip>();
        clip->sampleRate = 1000;
        // At 1000 samples a second each sample is a millisecond. The product is rounded because
        // 0.3f * 1000 need not come out whole.
        clip->samples.resize(RoundToInt(seconds * 1000));
        return clip;
    };
    const Ref<AudioSource> source = Node::Create("speaker")->Add<AudioSource>(silence(0.3f));
    source->PlayOneShot(silence(0.2f));
    source->PlayOneShot(silence(0.5f));
    // The shots last 0.2 s and 0.5 s: at 0.4 s the longer still counts as playing, and at 0.6 s
    // both are over.
    RunFor(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    source->PlayOneShot(silence(0.2f));
    RunFor(2);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    source->loop = false;
    source->Play();
    source->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace engine

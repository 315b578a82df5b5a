/*
 * Checks what the audio managers make heard, in two ways: by the path of the line the commentator
 * said last, and by the loudness and gain of what a loopback mixer renders. The commentary tests
 * run frames until a long silence and compare the whole list of lines. The mix tests compare a
 * rendered peak with two thresholds, or read the gain of a voice by its clip. Preferences carry
 * the language, the volume and the sound switch from one manager to the next.
 */
#include "engine/audio/audio.h"
#include "game/match/show/audio/bgm_manager.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/audio/menu_audio_manager.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/presentation/audio/sound_switch.h"
#include "support/engine_test.h"

namespace game {
namespace {

class CommentaryTest : public support::EngineTest {
protected:
    // The manager is made by its member initializer, which runs before this body, so it can be
    // initialized here.
    CommentaryTest() { commentary->Initialize(); }

    /// The last part of the path of everything said until the commentator has been silent for a while.
    std::vector<std::string> Listen() {
        // The count of silence returns to zero on each playing frame, so a short gap between two
        // queued lines does not end the listening; only three unbroken seconds do.
        std::vector<std::string> said;
        bool wasPlaying = false;
        for (float silence = 0; silence < 3; RunFrame()) {
            // The min keeps substr from throwing while the path is still shorter than the folder.
            // The folder has 18 characters, so "sounds/commentary/english/1018" leaves
            // "english/1018".
            const std::string line =
                commentary->LastSaid().substr(std::min(commentary->LastSaid().size(), FOLDER.size()));
            // A line is noted when sound follows silence or when the path changes during play. The
            // order of the tests matters: back() is reached only if the last frame was playing,
            // and by then the list has an entry.
            if (commentary->IsPlaying() && (!wasPlaying || said.back() != line)) said.push_back(line);
            wasPlaying = commentary->IsPlaying();
            silence = wasPlaying ? 0 : silence + frameTime;
        }
        return said;
    }

    using Lines = std::vector<std::string>;
    static constexpr std::string_view FOLDER = "sounds/commentary/";
    Ref<CommentryManager> commentary = Node::Create("commentary")->Add<CommentryManager>();
};

TEST_F(CommentaryTest, SpeaksInOrderAndPassesOverCommentsWithNoLines) {
    commentary->Queue({Comment::B1_Six, Comment::Batsman950, Comment::B1_Four});
    EXPECT_EQ(Listen(), (Lines{"english/1018", "english/1019"}));

    Preferences::SetInt(GameData::PREFS_COMMENTARY_LANG, 2);
    // Initialize runs again after the preference changes, so the next line is looked for in the
    // new language.
    commentary->Initialize();
    commentary->Play(Comment::Wide);
    EXPECT_TRUE(Listen().at(0).starts_with("hindi/"));
}

TEST_F(CommentaryTest, ARepeatDropsTheWholeCallAndPlayStillEmptiesTheQueue) {
    commentary->Queue(Comment::B1_Six);
    // B1_Six is already waiting, so this call is refused as a whole and B1_Wicket is not heard
    // either.
    commentary->Queue({Comment::B1_Wicket, Comment::B1_Six});
    EXPECT_EQ(Listen(), Lines{"english/1018"});

    commentary->Play(Comment::B1_Four);
    commentary->Play(Comment::B1_Four);
    EXPECT_EQ(Listen(), Lines{});
}

TEST_F(CommentaryTest, RemarksComeFromTheRightPlaceInTheirSet) {
    commentary->OnIntroBowler(7);
    EXPECT_EQ(Listen(), Lines{"remarks/IntroBowler/0"});
    commentary->OnHitSix(true);
    EXPECT_FALSE(commentary->IsPlaying()) << "it waits for the crowd";
    EXPECT_EQ(Listen(), Lines{"remarks/Sixes/0"});
    // Fixing the draw at 0 makes the choice repeatable. The remark expected is 1, so the first of
    // the set is not among those drawn here.
    Random().Script({0});
    commentary->OnHitSix(false);
    EXPECT_EQ(Listen(), Lines{"remarks/Sixes/1"});
    commentary->OnStartOfTheMatch();
    EXPECT_EQ(Listen(), Lines{"remarks/MatchIntro/1"});
}

TEST_F(CommentaryTest, ANewMatchKeepsTheStoredVolume) {
    commentary->SetVolume(0.3f);
    EXPECT_EQ(Node::Create("next")->Add<CommentryManager>()->node->Get<AudioSource>()->volume, 0.3f);
    // The switch silences the new source but must leave the stored volume at 0.3, or turning the
    // sound on again would lose the player's setting.
    Preferences::SetInt(SOUND_SWITCH_KEY, 0);
    EXPECT_EQ(Node::Create("silent")->Add<CommentryManager>()->node->Get<AudioSource>()->volume, 0);
    EXPECT_EQ(Preferences::GetFloat("PREFS_COMM_VOL"), 0.3f);
}

class MixTest : public support::EngineTest {
protected:
    MixTest() {
        AudioMixer::OpenLoopbackDevice();
        CreateAudioManagers();
    }
    ~MixTest() override { AudioMixer::CloseDevice(); }

    // Gives the highest sample in half a second of sound, after one frame for the managers and a
    // tenth of a second thrown away.
    int Loudest() {
        RunFrame();
        // The mixer fades from one volume to the next.
        AudioMixer::RenderLoopback(0.1f);
        return std::ranges::max(AudioMixer::RenderLoopback(0.5f));
    }

    static constexpr int AUDIBLE = 500;
    static constexpr int DITHER = 1;
};

TEST_F(MixTest, TheSoundSwitchSilencesMenuAndMatchAndOutlastsAnAdvertisement) {
    MenuAudioManager& menu = *MenuAudioManager::Instance;
    const Ref<SoundManager> match = Node::Create("match")->Add<SoundManager>();
    EXPECT_GT(Loudest(), AUDIBLE) << "the menu's music starts by itself";
    menu.OnAdsPlay(true);
    EXPECT_LE(Loudest(), DITHER);

    // The switch goes off while the advertisement still runs, so the advertisement's end must not
    // bring the sound back.
    menu.AudioOff();
    menu.OnAdsPlay(false);
    match->PlaySixSound();
    EXPECT_LE(Loudest(), DITHER);

    // With the music off, the sound measured after AudioOn cannot come from the menu's music.
    menu.BGMSound(false);
    menu.AudioOn();
    match->PlaySixSound();
    EXPECT_GT(Loudest(), AUDIBLE);
}

TEST_F(MixTest, TheBatInputIsLiftedFourTimesAndTheOtherStingsPlayAtTheirOwn) {
    MenuAudioManager::Instance->BGMSound(false);
    const Ref<SoundManager> match = Node::Create("match")->Add<SoundManager>();
    const auto gainOf = [](std::string_view clip) {
        for (const AudioMixer::Heard& voice : AudioMixer::Voices()) {
            if (voice.clip == clip) return voice.gain;
        }
        // No expected gain is negative, so a clip that is not playing fails the comparison.
        return -1.0f;
    };
    match->PlayBatInputSound();
    EXPECT_EQ(gainOf("sounds/match/bat_input"), 4);
    // Measured before the next sting, which would lower the shared source to 0.5. The peak should
    // be near 0.12 * 4 = 0.48 of full scale, between the two bounds below.
    const int lifted = Loudest();
    match->PlaySixSound();
    EXPECT_EQ(gainOf("sounds/match/six"), 0.5f);
    EXPECT_EQ(gainOf("sounds/match/bat_input"), 0.5f) << "the one source takes the latest sting's volume";
    match->PlayWinningSound();
    EXPECT_EQ(gainOf("sounds/match/winning"), 0.65f);
    // Its clip is baked at 0.12 of full scale, so that four times its level is loud and yet does not clip.
    EXPECT_GT(lifted, 0.3 * 32767);
    EXPECT_LT(lifted, 0.6 * 32767);

    MenuAudioManager::Instance->AudioOff();
    match->SetVolume();
    match->PlayBatInputSound();
    EXPECT_EQ(gainOf("sounds/match/bat_input"), 0);
}

TEST_F(MixTest, LaterManagersDoNotReplaceTheFirstAndAMatchStopsItsMusic) {
    // Kept before the managers are made again, so the later checks ask the first one whether it
    // still plays.
    const Ref<BGMManager> first = BGMManager::instance;
    CreateAudioManagers();
    Node::Create("screen")->Add<InitBGM>();
    RunFrame();
    EXPECT_EQ(FindAllOfType<MenuAudioManager>().size(), 1u);
    EXPECT_EQ(FindAllOfType<BGMManager>().size(), 2u);
    EXPECT_TRUE(first->isPlaying());

    Node::Create("match")->Add<SoundManager>();
    RunFrame();
    EXPECT_FALSE(first->isPlaying());
}

}  // namespace
}  // namespace game

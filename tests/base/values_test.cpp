/*
 * Tests the small value and utility types of the base layer: dates, random draws, text,
 * cryptography, files, events, handles and tasks. Each test stands alone and builds what it needs,
 * with file tests working in a temporary folder. The one for a failed write also changes limits of
 * the whole process for a moment. The last three share a theme: an object that dies while
 * something still refers to it must be noticed and not called.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "base/crypto.h"
#include "base/date_time.h"
#include "base/event.h"
#include "base/files.h"
#include "base/random.h"
#include "base/ref.h"
#include "base/strings.h"
#include "base/task.h"

namespace base {
namespace {

TEST(DateTime, HasOneTextForm) {
    EXPECT_EQ(DateTime().ToString(), "1/1/0001 12:00:00 AM");
    EXPECT_EQ(DateTime::FromUnixSeconds(1585152793).ToString(), "3/25/2020 4:13:13 PM");
    // The edges of the form: year 1, noon on a leap day, and a moment before the Unix epoch, which
    // is negative in Unix seconds.
    for (const char* text : {"1/1/0001 12:00:00 AM", "2/29/2024 12:05:09 PM", "12/31/1969 11:59:59 PM"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    }
    // A day the month lacks, an hour beyond a 12-hour clock, and a time without seconds or AM/PM
    // are refused.
    for (const char* text : {"", "2/30/2024", "1/1/2024 13:00:00 PM", "1/1/2024 1:00", "soon"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Random, IntegerDrawsCoverExactlyTheirRange) {
    struct Case {
        int min, max;
        std::set<int> expected;
    };
    RandomSource random(5);
    // The first bound can be drawn and the second cannot, even when they are reversed: 5 to 2
    // gives 5, 4 and 3. Equal bounds give that bound.
    for (const Case& c : {Case{0, 3, {0, 1, 2}}, {4, 4, {4}}, {5, 2, {3, 4, 5}}, {-2, 0, {-2, -1}}}) {
        std::set<int> seen;
        // With at most three values to find, 200 draws leave next to no chance of missing one, and
        // the fixed seed makes each run the same.
        for (int i = 0; i < 200; ++i) seen.insert(random.Int(c.min, c.max));
        EXPECT_EQ(seen, c.expected) << c.min << ".." << c.max;
    }
}

TEST(Random, AScriptComesFirstAndAFloatDrawStaysWithinBothEnds) {
    RandomSource random(9);
    random.Script({2, 0.25});
    EXPECT_EQ(random.Int(0, 100), 2);
    // A scripted value is returned as it stands, not scaled to the range: 0.25 does not become 25.
    EXPECT_EQ(random.Float(0, 100), 0.25f);
    EXPECT_EQ(random.Float(3, 3), 3);
    for (int i = 0; i < 1000; ++i) {
        const float draw = random.Float(-1, 1);
        EXPECT_TRUE(draw >= -1 && draw <= 1) << draw;
    }
    RandomSource same(9);
    EXPECT_EQ(same.Int(0, 1000), RandomSource(9).Int(0, 1000));
}

TEST(Strings, NumbersMustBeWholeAndFinite) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // "+-1" guards against dropping the plus and then reading "-1" as a number.
    for (const char* text : {"", "1x", "1.5", "99999999999", "+-1"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
    // An incomplete escape is kept as plain text here, so "%4" comes through unchanged.
    EXPECT_EQ(PercentDecode(PercentEncode("a b/ü&") + "%4"), "a b/ü&%4");
}

TEST(Strings, TextIsCutBetweenWholeCharacters) {
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    const std::string thumb = "\U0001F44D\U0001F3FD";
    const std::string india = "\U0001F1EE\U0001F1F3";
    const std::string accented = "e\u0301\u0323";
    // A character is what a reader sees as one, however many code points it takes: the joined
    // family counts once, and two flags with half of a third make 3. A byte that is not valid
    // UTF-8 counts as one. Where a literal is split before "a", the hex escape would otherwise
    // swallow that letter as another digit.
    const struct {
        std::string text;
        size_t characters;
        std::string first2;
    } cases[] = {
        {"a\u00F1b", 3, "a\u00F1"},
        {"x" + family + "y", 3, "x" + family},
        {thumb + thumb + thumb, 3, thumb + thumb},
        {india + india + "\U0001F1EC", 3, india + india},
        {accented + "o\u0308" + accented, 3, accented + "o\u0308"},
        {"\xE0\xA4\xA8\xE0\xA4\xBF"
         "a",
         2,
         "\xE0\xA4\xA8\xE0\xA4\xBF"
         "a"},
        {"", 0, ""},
        {"ab\xFF", 3, "ab"},
    };
    for (const auto& [text, characters, first2] : cases) {
        EXPECT_EQ(CountCharacters(text), characters) << text;
        EXPECT_EQ(FirstCharacters(text, 2), first2) << text;
        // Asking for more characters than there are returns the whole text, the invalid byte
        // included.
        EXPECT_EQ(FirstCharacters(text, 9), text) << text;
    }
    EXPECT_EQ(WithoutLastCharacter("ok" + family), "ok");
    EXPECT_EQ(WithoutLastCharacter(accented), "");
}

TEST(Crypto, MatchesKnownAnswersAndRefusesBadInput) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_TRUE(SecretsEqual("same", "same"));
    EXPECT_FALSE(SecretsEqual("same", "same "));
    EXPECT_EQ(Base64Encode("\xFF\xFEhi"), "//5oaQ==");
    // A line break inside Base64 is skipped, whereas padding in the middle or a foreign character
    // is refused.
    EXPECT_EQ(Base64Decode("//5o\naQ=="), "\xFF\xFEhi");
    for (const char* text : {"a", "a=bc", "ab!d"}) EXPECT_FALSE(Base64Decode(text)) << text;

    const std::string key(16, 'k');
    const std::string secret = Encipher("AES-128-CBC", key, key, "hello").value();
    EXPECT_EQ(Decipher("AES-128-CBC", key, key, secret), "hello");
    EXPECT_FALSE(Decipher("AES-128-CBC", key, key, secret.substr(1)));
    EXPECT_FALSE(Decipher("AES-128-CBC", "short", key, secret));
}

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFileWhole) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder / "deep/save", "old"));

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 1 MiB; the hard one stays, so the limit can be raised again
    // afterwards.
    const rlimit tight{1 << 20, usual.rlim_max};
    // Going over the limit raises this signal, which would end the process by default. Ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = WriteFile(folder / "deep/save", std::string(2 << 20, 'x'));
    // Restored before the checks, since the limit binds the whole process and would cut short
    // other files too.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(folder / "deep/save"), "old");
}

TEST(Files, TheDraftsOfKilledWritesAreRemovedAndNothingElse) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder / "save.json", "whole"));
    // A draft is a name, a number and "tmp", and is also found in subfolders. The others each miss
    // one part: no number, a number with a letter in it, no name before it, or no "tmp".
    const std::vector<std::string> drafts = {"save.json.4242.tmp", "server/cricket.db.7.tmp", "a.1.tmp"};
    const std::vector<std::string> others = {"notes.tmp", "save.json.tmp", "x.12a.tmp", ".5.tmp",
                                             "save.json.4242"};
    for (const std::string& name : drafts) ASSERT_TRUE(WriteFile(folder / name, "half"));
    for (const std::string& name : others) ASSERT_TRUE(WriteFile(folder / name, "kept"));

    EXPECT_EQ(RemoveDrafts(folder.GetPath()), static_cast<int>(drafts.size()));
    for (const std::string& name : drafts) EXPECT_FALSE(FileExists(folder / name)) << name;
    for (const std::string& name : others) EXPECT_TRUE(FileExists(folder / name)) << name;
    EXPECT_EQ(ReadFile(folder / "save.json"), "whole");
    EXPECT_EQ(RemoveDrafts(folder / "missing"), 0);
}

TEST(Event, SurvivesListenersThatLeaveOrDieWhileItFires) {
    Event<int> event;
    Tracked first, third;
    auto second = std::make_unique<Tracked>();
    std::string heard;
    // This listener goes on using its captures after removing itself, so the event has to keep a
    // running listener's function alive until it returns.
    event.Add(&first, [&](int) {
        heard += "1";
        event.Remove(&first);
        second.reset();
        event.Add(&third, [&](int) { heard += "late"; });
    });
    event.Add(second.get(), [&](int) { heard += "2"; });
    event.Add(&third, [&](int) { heard += "3"; });
    event(0);
    event(0);
    // The first firing gives "13": the second listener died before its turn, and the one added
    // meanwhile waits. The next gives "3" and "late", as the first has left.
    EXPECT_EQ(heard, "133late");
}

// An interface that a tracked object implements beside its own base, as a listener does.
struct Greeter {
    virtual ~Greeter() = default;
    virtual int Greet() const = 0;
};

struct Host : Tracked, Greeter {
    int Greet() const override { return 7; }
};

TEST(Ref, AHandleToAnInterfaceGoesAbsentWithItsObject) {
    auto host = std::make_unique<Host>();
    const Ref<Host> concrete(host.get());
    // Greeter knows nothing of Tracked, so the handle must learn of the object's end through Host.
    // As a second base, Greeter may also lie at another address than the Host itself.
    const Ref<Greeter> direct(host.get());
    const Ref<Greeter> converted = concrete;
    EXPECT_EQ(direct->Greet(), 7);
    EXPECT_EQ(converted->Greet(), 7);
    host.reset();
    EXPECT_FALSE(direct);
    EXPECT_FALSE(converted);
    EXPECT_THROW(direct->Greet(), std::exception);
}

TEST(Task, EndsOnceAndSkipsAnOwnerThatIsGone) {
    const Promise<int> promise;
    auto owner = std::make_unique<Tracked>();
    int sum = 0;
    promise.GetTask().Then(owner.get(), [&](const Task<int>&) { sum += 100; });
    promise.GetTask().Then([&](const Task<int>& task) { sum += task.Result(); });
    // The owner goes before completion, so its callback is skipped; had it run, the sum would be
    // 104.
    owner.reset();
    promise.Complete(4);
    // The first outcome stands: a later failure neither runs the callbacks again nor changes the
    // result.
    promise.Fail("too late");
    EXPECT_EQ(sum, 4);
    EXPECT_TRUE(promise.GetTask().Succeeded());
}

}  // namespace
}  // namespace base

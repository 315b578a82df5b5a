/*
 * Drives controls built from layout text with simulated taps, drags, keys and typing, then checks
 * which of them reacted. Build makes a layout and has its buttons write their node names to a
 * shared log when clicked; tests add further listeners that write to the same log. The log is not
 * emptied within a test, so an expectation lists what has happened since the test began, and a
 * missing name shows that a tap was swallowed or ignored.
 */
#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "support/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public support::UiTest {
protected:
    // A higher order lies in front when a test builds several layouts. The listeners are attached
    // after the layout is built, so they hear nothing of its initial state. The root is passed as
    // their owner, and each lambda holds its own copy of the button reference.
    Ref<Node> Build(const std::string& body, int order = 0) {
        const Ref<Node> root = BuildLayout(fmt::format(R"(<Layout order="{}">{}</Layout>)", order, body));
        for (const Ref<Button>& button : root->GetAllInChildren<Button>()) {
            button->clicked.Add(root.Get(), [this, button] { log.push_back(button->node->name); });
        }
        return root;
    }

    // The centre of a 1920 by 1080 screen, where a control given only a size ends up.
    static constexpr Vec2 MIDDLE{960, 540};
    std::vector<std::string> log;
};

TEST_F(ControlsTest, ATapGoesToTheTopmostThingThatTakesIt) {
    const Ref<Node> front = Build(
        R"(<Box fill="red"/><Tap id="front" size="100"/><Group id="cover" block="true" active="false"/>)", 5);
    Build(R"(<Tap id="back"/>)");

    TapAt(MIDDLE);
    // The corner lies outside the front button, and the plain box there takes no taps, so this one
    // reaches the layout behind.
    TapAt({10, 10});
    // Released away from where it was pressed, so it is a click for neither button.
    Drag(MIDDLE, {10, 10});
    front->Find<Button>("front")->interactable = false;
    // A disabled button still takes the tap; otherwise "back" would be logged a second time.
    TapAt(MIDDLE);
    front->Find("cover")->SetActive(true);
    TapAt({10, 10});

    EXPECT_THAT(log, ElementsAre("front", "back"));
    EXPECT_FALSE(CanTap("back"));
}

TEST_F(ControlsTest, ALaterSiblingLiesOnTopUntilTheOrderChanges) {
    const Ref<Node> root = Build(R"(<Tap id="under" size="100"/><Tap id="over" size="100"/>)");
    TapAt(MIDDLE);
    // Index 0 is drawn first and so lies beneath its siblings.
    root->Find("over")->SetSiblingIndex(0);
    TapAt(MIDDLE);
    EXPECT_THAT(log, ElementsAre("over", "under"));
    EXPECT_FALSE(CanTap("over"));
}

TEST_F(ControlsTest, AButtonMayDestroyItsOwnScreenOrVanishWhileHeld) {
    const Ref<Node> root = Build(R"(<Tap id="shy" size="100"/><Tap id="last" size="100" at="left"/>)");
    const Ref<Button> shy = root->Find<Button>("shy");
    // Hiding during the press must still bring the release, so that no listener is left thinking
    // the button is held, but it must not count as a click: "shy" never enters the log.
    shy->pressed.Add(root.Get(), [&] { shy->SetActive(false); });
    shy->released.Add(root.Get(), [&] { log.push_back("released"); });
    // Destroys the button from inside its own click, while the event is still being handled.
    root->Find<Button>("last")->clicked.Add(root.Get(), [&] { root->Destroy(); });

    Tap("shy");
    Tap("last");

    EXPECT_THAT(log, ElementsAre("released", "last"));
    EXPECT_TRUE(UiSystem::Report().empty());
}

TEST_F(ControlsTest, DraggingAListScrollsItInsteadOfTapping) {
    const Ref<Node> root = Build(R"(<Scroll id="list" size="400"><Column><Repeat count="10">
        <Tap id="row{i}" size="400 100"/></Repeat></Column></Scroll>)");
    const Ref<ScrollView> list = root->Find<ScrollView>("list");
    EXPECT_FALSE(OnScreen("row5"));
    // The view spans 200 either side of the middle, so this point falls on row4, which is laid out
    // there but clipped. It must not be tapped.
    TapAt(MIDDLE - Vec2(0, 250));

    Drag(MIDDLE, MIDDLE + Vec2(0, 180));
    const float atRelease = list->Offset();
    EXPECT_NEAR(atRelease, 180, 20);
    RunFor(3);
    // The list glides on after the release. Ten rows of 100 in a view of 400 leave 600 to scroll,
    // which is where it has to stop, give or take rounding.
    EXPECT_GT(list->Offset(), atRelease + 100);
    EXPECT_LE(list->Offset(), 600.5f);
    EXPECT_TRUE(log.empty());

    // Far more than the distance left, so the list ends exactly at its limit and the last row
    // comes into reach.
    Input::FeedWheel({0, -20});
    RunFrame();
    EXPECT_EQ(list->NormalizedPosition(), 1);
    Tap("row9");
    EXPECT_THAT(log, ElementsAre("row9"));

    list->CentreOn(root->Find("row4"));
    // Centring row4 needs an offset of 450 - 200 = 250, well within 0 to 600, so no limit gets in
    // the way.
    EXPECT_EQ(OnScreen("row4")->rect.Center(), MIDDLE);
}

TEST_F(ControlsTest, AResizedWindowKeepsAPagedScrollOnItsPage) {
    const Ref<Node> root = Build(R"(<Scroll id="pages" axis="x"><Row size="300% *"><Repeat count="3">
        <Tap id="page{i}" w="*"/></Repeat></Row></Scroll>)");
    const Ref<ScrollView> pages = root->Find<ScrollView>("pages");
    Application::FitScreenTo({2400, 1080});
    TapAt({1200, 540});
    // Three pages leave two page widths to scroll, so one half is exactly the second page.
    pages->SetNormalizedPosition(0.5f);
    // The position has to be kept as a share of the range. An offset of 2400 kept from the widest
    // window would put the middle of the 1440 one at 3120, which is on the third page.
    for (const Vec2 window : {Vec2(2400, 1080), Vec2(1440, 1080), Vec2(1920, 1080)}) {
        Application::FitScreenTo(window);
        TapAt(window / 2.f);
    }
    EXPECT_THAT(log, ElementsAre("page0", "page1", "page1", "page1"));
    EXPECT_NEAR(pages->NormalizedPosition(), 0.5f, 0.01f);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    const Ref<Node> root = Build(R"(<TabBar id="tabs"><Tab id="a" on="true">A</Tab>
        <Tab id="b"><Text id="mark" when="on">!</Text></Tab></TabBar>)");
    for (const Ref<Toggle>& toggle : root->GetAllInChildren<Toggle>()) {
        toggle->changed.Add(root.Get(),
                            [=, this](bool on) { log.push_back(toggle->node->name + (on ? "+" : "-")); });
    }
    EXPECT_FALSE(OnScreen("mark"));

    Tap("b");
    // Tapping the toggle that is already on neither turns it off nor raises a change.
    Tap("b");
    EXPECT_TRUE(OnScreen("mark"));
    root->Find<Toggle>("a")->SetOn(true);
    // Moves the selection without telling the listeners, unlike SetOn, so the log gains nothing
    // while the selected index becomes 1.
    root->Find<Toggle>("b")->ShowOn(true);

    // The toggle that goes off reports before the one that comes on.
    EXPECT_THAT(log, ElementsAre("a-", "b+", "b-", "a+"));
    EXPECT_EQ(root->Find<ToggleGroup>("tabs")->SelectedIndex(), 1);
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndAProgressBarIgnoresIt) {
    const Ref<Node> root = Build(R"(<Slider id="slider" w="456" max="10"/>
        <Tap id="card" at="top" size="400 100"><ProgressBar id="bar" value="0.25"/></Tap>)");
    Drag(MIDDLE, MIDDLE + Vec2(100, 300));
    // The pointer's height does not matter once the slider is held. A move of 100 adds 2.5 of 10,
    // so the full range takes 400 of the 456 width.
    EXPECT_FLOAT_EQ(root->Find<Slider>("slider")->Value(), 7.5f);

    Tap("card");
    // The bar lies inside the card and must let the tap through to it.
    EXPECT_THAT(log, ElementsAre("card"));
    EXPECT_FLOAT_EQ(root->Find<Widget>("bar/fill")->Size().x, 98);
}

TEST_F(ControlsTest, AnInputEditsWholeCharactersAndSubmitsOnce) {
    const Ref<Node> root = Build(R"(<Input id="name" limit="5">old</Input>)");
    root->Find<InputField>("name")->submitted.Add(root.Get(),
                                                  [&](const std::string& text) { log.push_back(text); });

    // Nothing has the focus yet, so this text must go nowhere.
    Type("ignored");
    Tap("name");
    // An e and its two dots: one letter, however it was typed.
    Type("Zoe\u0308");
    // Removes the letter together with its dots, leaving "Zo". The paste then loses its line break
    // and is cut at five characters, giving "Zorro".
    Press(Key::Backspace);
    Application::clipboard = "\nrro and more";
    Input::FeedKey(Key::Control, true);
    Press(Key::V);
    Input::FeedKey(Key::Control, false);
    Press(Key::Return);
    // Leaving the field submits too, but not again after Return has done so. The next edit ends
    // without Return and is submitted by this same tap.
    TapAt({10, 10});

    Tap("name");
    // Typing after the tap replaces the old text, and what looks like markup is shown as it was
    // typed.
    Type("<b>");
    TapAt({10, 10});

    EXPECT_THAT(log, ElementsAre("Zorro", "<b>"));
    EXPECT_EQ(TextOf("name"), "<b>");

    // The limit counts a family of three, joined, as one.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    Tap("name");
    // One mark, one family and three question marks fill the limit of five; the fourth is dropped.
    Type("!" + family + "????");
    EXPECT_EQ(TextOf("name"), "!" + family + "???");
}

// Once a character is refused, the marks, joiners or halves that follow it must be refused as
// well, or they would attach to the last letter kept and alter it.
TEST_F(ControlsTest, AtItsLimitAnInputKeepsNothingOfACharacterItTurnsAway) {
    struct Case {
        const char* what;
        std::string typed;
        std::string kept;
    };
    const auto times = [](std::string_view character, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += character;
        return text;
    };
    constexpr int LIMIT = 6;
    const std::string letters = "ABCDEF";
    const std::vector<std::pair<const char*, std::string>> characters = {
        {"accent", "e\u0301"},
        {"two accents", "a\u0308\u0301"},
        {"joined family", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
        {"skin tone", "\U0001F44B\U0001F3FD"},
        {"flag", "\U0001F1EE\U0001F1F3"},
        {"keycap", "1\uFE0F\u20E3"},
        {"Hangul jamo", "\u1100\u1161\u11A8"},
    };
    // Six letters fill the field, so G is turned away, and what trails it must not end up on F.
    std::vector<Case> cases = {
        {"joiners after a letter", letters + "G" + times("\u200D", 6), letters},
        {"marks after a letter", letters + "G\u0301\u0302", letters},
    };
    for (const auto& [what, character] : characters) {
        // Eleven are typed and six kept, so the limit counts characters as a reader sees them, not
        // code points. The second case tries one more on a field already full.
        cases.push_back({what, times(character, LIMIT + 5), times(character, LIMIT)});
        cases.push_back({what, letters + character, letters});
    }

    const Ref<Node> root = Build(fmt::format(R"(<Input id="name" limit="{}"/>)", LIMIT));
    const Ref<InputField> field = root->Find<InputField>("name");
    Tap("name");
    for (const Case& test : cases) {
        field->SetValue("");
        Type(test.typed);
        EXPECT_EQ(field->Value(), test.kept) << test.what << ", in one go";
        // As a keyboard may send them: a code point at a time.
        field->SetValue("");
        for (const char32_t letter : DecodeUtf8(test.typed)) Type(EncodeUtf8(std::u32string(1, letter)));
        EXPECT_EQ(field->Value(), test.kept) << test.what << ", a code point at a time";
    }
    // Below the limit, a mark typed on its own still joins the letter before it.
    field->SetValue("ab");
    Type("\u0301");
    EXPECT_EQ(field->Value(), "ab\u0301");
}

// A digit can be accepted and then prove to be the base of something else when a mark arrives. It
// has to be taken back then, without touching the digits before it: in "12" followed by keycap
// marks the 2 goes, the 1 stays, and the 4 follows it.
TEST_F(ControlsTest, ADigitsFieldTakesTheDigitsZeroToNineAloneHoweverTheyArrive) {
    const Ref<Node> root = Build(R"(<Input id="number" limit="3" digits="true"/>)");
    const Ref<InputField> field = root->Find<InputField>("number");
    Tap("number");
    const std::pair<std::string, std::string> cases[] = {
        {"42", "42"},
        {"1234", "123"},
        {"\u0664\u0662", ""},     // Arabic-Indic four and two
        {"\u096A2", "2"},         // a Devanagari four, then a two
        {"\uFF17", ""},           // a full-width seven
        {"1\uFE0F\u20E3", ""},    // a keycap one is not a one
        {"1\uFE0F\u20E37", "7"},  // nor does it leave one behind
        {"21\u20E3", "2"},        // a keycap without its selector
        {"1\u03015", "5"},        // an accented one
        {"x9", "9"},
        {"12\uFE0F\u20E3\u20E34", "14"},  // marks after a keycap go with it
    };
    for (const auto& [typed, kept] : cases) {
        field->SetValue("");
        Type(typed);
        EXPECT_EQ(field->Value(), kept) << typed << ", in one go";
        // As a keyboard may send them: a code point at a time.
        field->SetValue("");
        for (const char32_t letter : DecodeUtf8(typed)) Type(EncodeUtf8(std::u32string(1, letter)));
        EXPECT_EQ(field->Value(), kept) << typed << ", a code point at a time";
        // Its first character held already, and the rest pasted after it.
        const std::u32string letters = DecodeUtf8(typed);
        field->SetValue("");
        Type(EncodeUtf8(letters.substr(0, 1)));
        // For a case of a single code point this types an empty text, which must change nothing.
        Type(EncodeUtf8(letters.substr(1)));
        EXPECT_EQ(field->Value(), kept) << typed << ", its first code point, then the rest";
    }
}

TEST_F(ControlsTest, APopUpClosesInRealTimeUnlessReopened) {
    const Ref<Node> root = Build(R"(<Tap id="page"/><PopUp id="popUp" title="HI"/>)");
    const Ref<Transition> popUp = root->Find<Transition>("popUp");
    // With game time stopped, the pop-up can open and close only if its transition runs on real
    // time.
    Time::SetScale(0);
    RunFor(SETTLING_TIME);
    EXPECT_FALSE(CanTap("page"));

    popUp->CloseAndHide();
    RunFor(0.1f);
    // Reopening part way through has to cancel the pending hide, or the pop-up would vanish after
    // the settling time.
    popUp->SetOpen(true);
    RunFor(SETTLING_TIME);
    EXPECT_TRUE(CanTap("close"));

    popUp->CloseAndHide();
    // Its buttons stop answering as soon as closing begins, while the page beneath becomes free
    // only once the pop-up is hidden.
    EXPECT_FALSE(CanTap("close"));
    RunFor(SETTLING_TIME);
    EXPECT_FALSE(popUp->IsActive());
    EXPECT_TRUE(CanTap("page"));
}

// Whatever the screens beneath do with the key, the pop-up on top takes it first, and the one that must be
// answered lets it go on.
TEST_F(ControlsTest, TheBackKeyLeavesTheTopPopUpByItsWayOutAndNothingElseHearsIt) {
    const Ref<Node> under = Build(R"(<PopUp id="fee" title="MATCH FEE"/>)", 10);
    const Ref<Node> over =
        Build(R"(<PopUp id="tokens" title="NOT ENOUGH TOKENS" close="false"><Button id="no">NO</Button>
                 </PopUp>)",
              20);
    const Ref<Node> answer = Build(R"(<PopUp id="answer" title="NAME" close="false" active="false"/>)", 30);
    /// What a screen that answers the back key by itself would hear of it.
    struct Screen final : Component {
        int heard = 0;
        void OnUpdate() override {
            // Counts the press and the release separately, so a full stroke that gets through adds
            // 2.
            heard += Input::WasKeyPressed(BACK_KEY) + Input::WasKeyReleased(BACK_KEY);
        }
    };
    const Ref<Screen> screen = under->Add<Screen>();
    RunFor(SETTLING_TIME);
    // Gives the press and the release a frame each, so that OnUpdate can see both. It returns the
    // running total, not the count for this stroke.
    const auto press = [&] {
        Input::FeedKey(BACK_KEY, true);
        RunFrame();
        Input::FeedKey(BACK_KEY, false);
        RunFrame();
        return screen->heard;
    };
    EXPECT_EQ(press(), 0);
    EXPECT_THAT(log, ElementsAre("no")) << "the top one's answer that leaves things as they were";
    // With the top one hidden, the next stroke belongs to the pop-up beneath, whose own close
    // button is clicked.
    over->Find("tokens")->SetActive(false);
    EXPECT_EQ(press(), 0);
    EXPECT_THAT(log, ElementsAre("no", "close"));
    answer->Find("answer")->SetActive(true);
    RunFor(SETTLING_TIME);
    EXPECT_EQ(press(), 2) << "the screen hears the press and its release";
    EXPECT_THAT(log, ElementsAre("no", "close")) << "nothing beneath is closed from under it";
    EXPECT_EQ(UiSystem::TopPopUp(), answer->Find("answer"));

    // One that only its own choices close keeps the press, and stays.
    const Ref<Node> chooser = Build(R"(<PopUp id="chooser" title="COMMENTARY" back="false"/>)", 40);
    RunFor(SETTLING_TIME);
    // Still 2 from the stroke before: this pop-up swallows the key, though it has no way out to
    // offer.
    EXPECT_EQ(press(), 2);
    EXPECT_THAT(log, ElementsAre("no", "close"));
    EXPECT_TRUE(chooser->Find("chooser")->IsActive());
}

}  // namespace
}  // namespace engine

/*
 * Checks layouts written as XML from their text down to what is drawn: where widgets stand, how
 * components expand, how mistakes are reported, how text is fitted and how shapes are grouped into
 * batches. Most tests build a layout from a short body, find nodes by id or path, and compare
 * rounded places, text or batch counts. A layout stays up even when the reference to it is
 * dropped, so one built later in a test lies over those before it, which the batch and dimming
 * tests rely on. The screen size is static state that some tests change and the fixture puts back.
 */
#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/ui/layout_document.h"
#include "support/ui_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

class LayoutTest : public support::UiTest {
protected:
    // The places expected below assume this size, so a test that changes it must not pass its own
    // on to the next.
    ~LayoutTest() override { Application::screenSize = {1920, 1080}; }

    // Adds no line break before the body, so the line numbers in error messages are those of the
    // body itself.
    static Ref<Node> Build(const std::string& body) { return BuildLayout("<Layout>" + body + "</Layout>"); }

    /// x, y, width, height, from the top left.
    static Vec4 PlaceOf(Ref<Node> node) {
        // Lays the widget out at once, as no frame need have run since it was built.
        node->Require<Widget>()->LayOut();
        const Area area = node->Require<Widget>()->CanvasArea();
        return glm::round(Vec4(area.min, area.Size()));
    }
};

// A widget without `at` is centred: x = (1920 - 200) / 2 = 860. Offsets count inwards from the
// corner named: x = 1920 - 960 - 48 = 912, and y = 1080 - 100 - 108 = 872. Padding is given as
// vertical, horizontal and margins as top, right, bottom, left, so x = 20 + 4 and the width is
// 1920 - 40 - 6 = 1874.
TEST_F(LayoutTest, PlacesAWidget) {
    // In the first row 1920 - 100 - 2 * 10 = 1800 is shared one to two, so `a` gets 1200 and
    // starts at 100 + 10 + 600 + 10 = 720. An inactive child takes neither room nor gap: 50 + 10 +
    // 30 + 2 * 5 = 100. A floating child ignores the padding. Three cells and their gaps take 320
    // of the grid's 340, so the fourth wraps to y = 110. Scaled and turned about its centre, 200
    // by 100 becomes 200 by 400.
    const struct {
        const char* body;
        Vec4 place;
    } CASES[] = {
        {R"(<Box id="a" size="200 100"/>)", {860, 490, 200, 100}},
        {R"(<Box id="a" size="50% 100" at="bottom-right" x="48" y="10%"/>)", {912, 872, 960, 100}},
        {R"(<Group pad="10 20"><Box id="a" margin="1 2 3 4"/></Group>)", {24, 11, 1874, 1056}},
        {R"(<Box id="a" aspect="1"/>)", {420, 0, 1080, 1080}},
        {R"(<Box id="a" h="100" max-w="400"/>)", {760, 490, 400, 100}},
        {R"(<Row size="*" gap="10"><Box w="100"/><Box/><Box id="a" w="2*"/></Row>)", {720, 0, 1200, 1080}},
        {R"(<Row id="a" gap="10" pad="5"><Box size="50"/><Box size="90" active="false"/><Box size="30"/></Row>)",
         {910, 510, 100, 60}},
        {R"(<Column size="*" items="top-left"><Box size="50"/><Box id="a" size="50" at="right"/></Column>)",
         {1870, 50, 50, 50}},
        {R"(<Row size="200" pad="50"><Box size="10"/><Box id="a" float="true"/></Row>)",
         {860, 440, 200, 200}},
        {R"(<Grid w="340" at="top-left" gap="10" items="top-left"><Repeat count="3"><Box size="100"/></Repeat>
            <Box id="a" size="100"/></Grid>)",
         {0, 110, 100, 100}},
        {R"(<Grid size="*" columns="4" items="top"><Box h="80"/><Box id="a" h="80"/></Grid>)",
         {480, 0, 480, 80}},
        {R"(<Box id="a" size="200 100" scale="2" rotate="90"/>)", {860, 340, 200, 400}},
    };
    for (const auto& [body, place] : CASES) {
        const Vec4 found = PlaceOf(Build(body)->Find("a"));
        EXPECT_EQ(found, place) << body << " is at " << found.x << " " << found.y << " " << found.z << " "
                                << found.w;
    }
}

// At 540 pixels high a canvas unit is 540 / 1080 = 0.5 pixels, so the box is 50 pixels square.
// Screen rects count from the bottom left: its lowest corner is at 720 - 50 and 540 - 50.
TEST_F(LayoutTest, ScalesByHeightAndMovesWithItsNode) {
    Application::screenSize = {720, 540};
    const Ref<Node> box = Build(R"(<Box id="a" size="100" at="top-right"/>)")->Find("a");
    const Ref<Widget> widget = box->Require<Widget>();
    EXPECT_EQ(widget->ScreenRect().min, Vec2(670, 490));

    // Local positions are in canvas units with y upwards, so this moves it 10 pixels left and 20
    // down.
    box->SetLocalPosition({-20, -40, 0});
    EXPECT_EQ(widget->ScreenRect().min, Vec2(660, 470));

    widget->MoveToPixel({100, 200});
    EXPECT_EQ(widget->ScreenRect().Center(), Vec2(100, 200));
    // Measured from the widget's centre in canvas units: 10 and 5 pixels give 20 and 10.
    EXPECT_EQ(widget->ToLocal({110, 205}), Vec2(20, 10));
}

TEST_F(LayoutTest, AnUprightScreenShowsTheNarrowestWidthAcrossAndStretchesTheLayoutDown) {
    // Scaled by height, 720 by 1280 would leave a canvas only 607.5 wide. It is held at 1440
    // instead, which makes the scale 720 / 1440 = 0.5 and the height 1280 / 0.5 = 2560.
    const struct {
        Vec2 screen;
        Vec2 canvas;
        Rect topLeft, bottomRight;
    } CASES[] = {
        {{1280, 720}, {1280 * 1.5f, 1080}, {{0, 653}, {67, 720}}, {{1213, 0}, {1280, 67}}},
        {{1024, 768}, {1440, 1080}, {{0, 697}, {71, 768}}, {{953, 0}, {1024, 71}}},
        {{720, 1280}, {1440, 2560}, {{0, 1230}, {50, 1280}}, {{670, 0}, {720, 50}}},
    };
    for (const auto& [screen, canvas, topLeft, bottomRight] : CASES) {
        Application::screenSize = screen;
        const Ref<Node> layout =
            Build(R"(<Box id="a" size="100" at="top-left"/><Box id="b" size="100" at="bottom-right"/>)");
        EXPECT_EQ(glm::round(Canvas::Extent()), canvas) << screen.x << "x" << screen.y;
        for (const auto& [id, expected] : {std::pair("a", topLeft), std::pair("b", bottomRight)}) {
            const Rect found = layout->Find(id)->Require<Widget>()->ScreenRect();
            EXPECT_EQ(glm::round(found.min), expected.min) << id << " on " << screen.x << "x" << screen.y;
            EXPECT_EQ(glm::round(found.max), expected.max) << id << " on " << screen.x << "x" << screen.y;
        }
        // A tap lands on what is drawn there.
        EXPECT_EQ(glm::round(Canvas::FromPixel(bottomRight.Center())), glm::round(canvas - 50.f));
    }
}

TEST_F(LayoutTest, ComponentsTakeParametersSlotsAndOverrides) {
    // `{i}` counts from 0 and `{n}` from 1, so `tile1` reads "No. 2". An empty `note` drops the
    // element under `if`, and a name that is no parameter, such as `{0}`, stays as text. The `pt`
    // given to a tile replaces the 20 of its outermost element and reaches the text inside.
    const Ref<Node> root = Build(R"(
        <Component is="Tile" note="">
          <Column pt="20"><Text id="name">{text}</Text><Text id="note" if="{note}">{note}</Text>
            <Group id="foot"><Slot name="foot"/></Group></Column>
        </Component>
        <Repeat count="2"><Tile id="tile{i}">No. {n}</Tile></Repeat>
        <Tile id="last" note="new" pt="50" active="false">{0}<Box id="mark" slot="foot"/></Tile>)");

    EXPECT_EQ(root->Find<Text>("tile1/name")->Value(), "No. 2");
    EXPECT_FALSE(root->TryFind("tile1/note"));
    EXPECT_EQ(root->Find<Text>("last/name")->Value(), "{0}");
    EXPECT_EQ(root->Find<Text>("last/note")->format.size, 50);
    EXPECT_TRUE(root->TryFind("last/foot/mark"));

    const Ref<Node> last = root->Find("last");
    last->Find<Text>("note")->Set("changed");
    // A clone starts from what the layout said, not from the node's present state, so the note is
    // "new" again. It is active though its template is not, which lets a hidden node serve as one.
    const Ref<Node> copy = Clone(last);
    EXPECT_TRUE(copy->IsActive());
    EXPECT_EQ(copy->Find<Text>("note")->Value(), "new");
    ClearClones(last);
    // A reference to a destroyed node tests false; the template itself must survive.
    EXPECT_FALSE(copy);
    EXPECT_TRUE(last && root->TryFind("tile0"));
}

TEST_F(LayoutTest, AMistakeNamesItsLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> CASES[] = {
        {"<Bocks/>", "unknown element <Bocks>"},
        {R"(<Box colour="red"/>)", "unknown attribute \"colour\""},
        {R"(<Button w="wide"/>)", "w=\"wide\": it must be a number"},
        {R"(<Box fill="mauve"/>)", "no colour \"mauve\""},
        {R"(<Box style="grand"/>)", "no style \"grand\""},
        {R"(<Box controller="Nobody"/>)", "unknown controller \"Nobody\""},
        {R"(<Include file="nowhere.xml"/>)", "cannot read layouts/nowhere.xml"},
        {R"(<Component is="Loop"><Loop/></Component><Loop/>)", "contains itself"},
        {"<Box>", "mismatch"},
    };
    for (const auto& [body, message] : CASES) {
        EXPECT_THAT([&] { Build(std::string("<Button/>\n") + body); },
                    testing::ThrowsMessage<LayoutError>(AllOf(HasSubstr(":2: "), HasSubstr(message))));
    }
    EXPECT_TRUE(Canvas::InOrder().empty());
}

TEST_F(LayoutTest, TextWrapsThenShrinksToItsBox) {
    const TextFormat format{.size = 40};
    const float oneLine = MeasureText("caught at deep midwicket", format).x;

    // Too narrow for one line but high enough for two, so the text breaks and keeps its size.
    const TextBlock wrapped = SetText("caught at deep midwicket", format, {oneLine - 5, 200});
    EXPECT_EQ(wrapped.lines, 2);
    EXPECT_EQ(wrapped.fontSize, 40);

    // At this height a second line of size 40 has no room, so the font must shrink.
    const TextBlock squeezed = SetText("caught at deep midwicket", format, {oneLine / 2, 40});
    EXPECT_LT(squeezed.fontSize, 30);
    EXPECT_LE(squeezed.size.x, oneLine / 2 + 1);

    const Ref<Node> root = Build(R"(<Button id="b" w="240" pt="40">AN EXTRAORDINARILY LONG LABEL</Button>
                                    <Text id="fits" y="200" pt="30">FITS</Text>)");
    EXPECT_LE(root->Find<Widget>("label")->Size().x, 160);
    // What the tour holds against the smallest readable size.
    EXPECT_LT(OnScreen("b/label")->textSize, 30);
    EXPECT_FLOAT_EQ(OnScreen("fits")->textSize, 30);
    // A button's text belongs to its `label` child, so the button itself reports no text size.
    EXPECT_EQ(OnScreen("b")->textSize, 0);
}

TEST_F(LayoutTest, NumbersBesideTheirIconsShrinkToShareARowThatIsTooNarrow) {
    // A strip of amounts, as a player card shows his trophies, strength and stake.
    const auto strip = [](int width) {
        return Build(fmt::format(R"(<Row id="strip" w="{}" gap="8">
              <Amount id="trophies" icon="UI/Currency/trophy">6810</Amount><Spacer h="0"/>
              <Amount id="strength" icon="UI/Currency/strength">154/165</Amount><Spacer h="0"/>
              <Amount id="stake">6000</Amount></Row>)",
                                 width));
    };
    const Ref<Node> wide = strip(1200);
    wide->Find<Widget>("strip")->LayOut();
    const float natural = wide->Find<Widget>("strength")->Size().x;
    EXPECT_FLOAT_EQ(OnScreen("strength/amount")->textSize, 48);

    const Ref<Node> narrow = strip(480);
    narrow->Find<Widget>("strip")->LayOut();
    const Area row = narrow->Find<Widget>("strip")->CanvasArea();
    // The right end of the last number so far. Each icon must start at or beyond it, which shows
    // that the amounts shrank instead of overlapping.
    float right = row.min.x;
    for (const char* amount : {"trophies", "strength", "stake"}) {
        const std::string number = std::string(amount) + "/amount";
        EXPECT_LT(OnScreen(number)->textSize, 48) << amount;
        EXPECT_GE(OnScreen(number)->textSize, 24) << amount;
        const Area icon = narrow->Find(amount)->Find<Widget>("icon")->CanvasArea();
        const Area text = narrow->Find(amount)->Find<Widget>("amount")->CanvasArea();
        EXPECT_FLOAT_EQ(icon.Size().x, 64) << "the icon of " << amount << " keeps its size";
        EXPECT_GE(icon.min.x, right) << amount << " keeps clear of the one before it";
        right = text.max.x;
    }
    EXPECT_LE(right, row.max.x + 1);
    EXPECT_LT(narrow->Find<Widget>("strength")->Size().x, natural);
}

TEST_F(LayoutTest, ColourTagsApplyUnlessTheTextIsLiteral) {
    // Tags take no glyph, may be in either case and either kind of bracket, and nest: `d` goes
    // back to the colour of `b`, while `e` has none of its own. The last two hex digits are alpha,
    // 0x80 = 128.
    const TextBlock block = SetText("a<COLOR=#FF000080>b[color=gold]c[/color]d</color>e", {}, {500, 50});
    ASSERT_EQ(block.glyphs.size(), 5u);
    EXPECT_EQ(block.glyphs[1].color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(block.glyphs[2].color, ThemeColor("gold"));
    EXPECT_EQ(block.glyphs[3].color, block.glyphs[1].color);
    EXPECT_FALSE(block.glyphs[4].color);

    EXPECT_EQ(PlainText("1 < 2 > 0 [x] <color=nope>"), "1 < 2 > 0 [x] <color=nope>");
    EXPECT_EQ(SetText("<color=red>", {.literal = true}, {500, 50}).glyphs.size(), 11u);
    // The two stray bytes begin a character of three, and together become one replacement
    // character.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("é₹🏏\xE2\x82")), "é₹🏏\uFFFD");
}

TEST_F(LayoutTest, ManyButtonsShareAFewBatchesButNeverChangeTheirOrder) {
    Build(R"(<Grid size="*" gap="16"><Repeat count="40"><Button>GO</Button></Repeat></Grid>)");
    RunFrame();
    EXPECT_EQ(UiSystem::Paint(0, 0).Batches().size(), 2u);

    Build(R"(<Button>ON TOP</Button>)");
    // This button lies over the grid, so its parts cannot join the batches beneath without
    // changing the order.
    EXPECT_EQ(UiSystem::Paint(0, 0).Batches().size(), 4u);

    Build(R"(<Box fill="navy/99" margin="-8"/>)");
    // Almost solid is not solid: all that lies under it must still be drawn.
    EXPECT_EQ(UiSystem::Paint(0, 0).Batches().size(), 5u);
    Build(R"(<Box fill="navy" margin="-8"/>)");
    // A solid box reaching past every edge hides the rest, so what was drawn before it is left
    // out.
    EXPECT_LE(UiSystem::Paint(0, 0).Batches().size(), 1u);
}

TEST(DrawListTest, ThePartsOfACardInARowShareBatchesWithTheCardsBesideItAndStayInOrder) {
    // Each card's picture has a clip of its own, as a picture of its own would have a texture; a badge with
    // rounded corners lies over it.
    const auto addCard = [](DrawList& list, int card) {
        const Area place = Area::Around({100.0f * static_cast<float>(card), 0}, {80, 120});
        list.AddShape({.clip = place.Grown(1)}, {.area = place, .from = colors::BLUE});
        list.AddShape(
            {}, {.area = Area::Around(place.Centre(), {30, 30}), .radii = Vec4(15), .from = colors::RED});
    };
    DrawList one, list;
    addCard(one, 0);
    constexpr int CARDS = 5;
    for (int card = 0; card < CARDS; ++card) addCard(list, card);
    const std::vector<DrawBatch> batches = list.Batches();
    // The pictures differ in clip and cannot be merged. The badges share the default clip, and
    // since cards do not overlap, each badge may wait until all five pictures are drawn: 5 + 1
    // batches.
    EXPECT_EQ(batches.size(), size_t{CARDS + 1}) << "a batch for each picture and one for every badge";
    const auto badges = std::ranges::find(batches, Area::Everything(),
                                          [](const DrawBatch& batch) { return batch.state.clip; });
    ASSERT_NE(badges, batches.end());
    EXPECT_EQ(badges->vertices.size(), one.Batches().back().vertices.size() * CARDS);
    EXPECT_EQ(badges, batches.end() - 1) << "over all the pictures";
}

TEST(DrawListTest, WhatComesWithinAPixelOfAThingDrawnBeforeItStaysAfterIt) {
    // Two soft shapes a tenth of a pixel apart: their smoothed edges shade the pixel between them.
    DrawList list;
    // The bare areas end at 10 and begin at 11.6, so comparing them alone would find no overlap
    // and allow the two to change places.
    const Area first{{0, 0}, {10, 10}}, second = first.Moved({11.6f, 0});
    list.AddShape({.clip = first.Grown(2)}, {.area = first, .radii = Vec4(2), .from = colors::BLUE});
    list.AddShape({.clip = second.Grown(2)}, {.area = second, .radii = Vec4(2), .from = colors::RED});
    const std::vector<DrawBatch> batches = list.Batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches.front().state.clip, first.Grown(2));
}

TEST_F(LayoutTest, StackedDimsDarkenThePageOnce) {
    // Sums the alpha of every vertex, so another cover of the same shape adds the same amount
    // again if it is drawn.
    const auto darkness = [] {
        float sum = 0;
        for (const DrawBatch& batch : UiSystem::Paint(0, 0).Batches())
            for (const DrawVertex& vertex : batch.vertices) sum += vertex.color.w;
        return sum;
    };
    Build(R"(<Box fill="navy/60" block="true" dims="true"/>)");
    RunFrame();
    const float one = darkness();
    Build(R"(<Box fill="navy/60" block="true" dims="true"/>)");
    EXPECT_NEAR(darkness(), one, one * 1e-3f);

    // Plain covers are each drawn as they are.
    Build(R"(<Box fill="navy/60" block="true"/>)");
    EXPECT_NEAR(darkness(), 2 * one, one * 1e-3f);
}

}  // namespace
}  // namespace engine

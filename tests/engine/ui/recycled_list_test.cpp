/*
 * Drives a scrolling list through a source of numbered cells and checks which entries are shown,
 * where they stand and how often cells are asked for. The source fills cells that the list hands
 * out from a template, and the list calls it when data is reloaded or scrolling brings entries in.
 * The fixture's `Build` sets the template and the source before it reloads, as the reload already
 * asks for cells. The numbers follow from a view 1050 wide and cells 150 long: seven fit, and the
 * middle is 525 from the left.
 */
#include "engine/ui/recycled_list.h"

#include <gmock/gmock.h>

#include "support/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Shows the number of its entry, and counts how often it was asked to show it again.
class NumberCell final : public ListCell {
public:
    void Show(int entry) { node->Require<Text>()->Set(fmt::format("n{}", entry)); }
    void RefreshCellView() override { ++refreshes; }

    int refreshes = 0;
};
// Lets the layout below name the class in its `controller` attribute.
REGISTER_CONTROLLER(NumberCell);

class Numbers final : public ListSource {
public:
    int CellCount() override { return count; }
    float CellLength(int) override { return 150; }
    Ref<ListCell> CellFor(RecycledList& list, int dataIndex, int) override {
        // A cell may come back from an earlier entry with its old text, so it is filled anew each
        // time it is handed out.
        const Ref<NumberCell> cell = list.Recycle(cellTemplate)->node->Get<NumberCell>();
        cell->Show(dataIndex);
        ++handedOut;
        return cell;
    }

    int count = 100;
    int handedOut = 0;
    Ref<Node> cellTemplate;
};

class RecycledListTest : public support::UiTest {
protected:
    /// A carousel 1050 wide across the middle of the screen: seven cells of 150.
    Ref<RecycledList> Build(const std::string& attributes) {
        // The template is inactive so that it does not show up as a cell itself. A test that wants
        // another number of entries sets `numbers.count` before this, as the list is loaded here.
        root = BuildLayout(fmt::format(R"(<Layout><Scroll id="list" axis="x" size="1050 200" bar="false" {}>
            <Group id="content"><Text id="cell" controller="NumberCell" active="false">?</Text></Group>
            </Scroll></Layout>)",
                                       attributes));
        const Ref<RecycledList> list = root->Find<RecycledList>("list");
        numbers.cellTemplate = root->Find("cell");
        list->SetSource(&numbers);
        list->ReloadData();
        RunFrame();
        return list;
    }

    std::vector<std::string> Shown(const Ref<RecycledList>& list) const {
        std::vector<std::string> texts;
        for (const Ref<ListCell>& cell : list->VisibleCells())
            texts.push_back(cell->node->Require<Text>()->Shown());
        return texts;
    }

    /// Where the cell showing that text stands on screen, if it does.
    static std::optional<Vec2> PlaceOf(const std::string& text) {
        for (const WidgetReport& widget : UiSystem::Report())
            if (widget.text == text) return widget.rect.Center();
        return std::nullopt;
    }

    static constexpr Vec2 MIDDLE{960, 540};
    Numbers numbers;
    Ref<Node> root;
};

TEST_F(RecycledListTest, KeepsOnlyTheCellsOnScreenAndHandsThemOutAgain) {
    const Ref<RecycledList> list = Build(R"(recycle="true")");
    EXPECT_THAT(Shown(list), ElementsAre("n0", "n1", "n2", "n3", "n4", "n5", "n6"));
    EXPECT_EQ(PlaceOf("n3"), MIDDLE);
    EXPECT_EQ(PlaceOf("n7"), std::nullopt);

    // Half a cell past entry 50: the view runs from 7575 to 8625 and cuts cells 50 and 57, so
    // eight are shown.
    list->SetScrollPosition(50 * 150 + 75);
    RunFrame();
    EXPECT_THAT(Shown(list), ElementsAre("n50", "n51", "n52", "n53", "n54", "n55", "n56", "n57"));
    EXPECT_EQ(list->CellIndexAt(list->ScrollPosition() + 450), 53);
    // The template, the eight cells shown now, and at most the seven shown before.
    EXPECT_LE(root->Find("content")->ChildCount(), 1 + 8 + 7) << "cells are made again instead of reused";

    numbers.count = 3;
    list->ReloadData();
    RunFrame();
    EXPECT_THAT(Shown(list), ElementsAre("n0", "n1", "n2"));
    // Positions beyond either end give the nearest cell.
    EXPECT_EQ(list->CellIndexAt(10'000), 2);
    EXPECT_EQ(list->CellIndexAt(-10), 0);

    const int before = numbers.handedOut;
    list->RefreshVisibleCells();
    // A refresh goes to the cells already shown and does not ask the source for new ones.
    EXPECT_EQ(numbers.handedOut, before);
    for (const Ref<ListCell>& cell : list->VisibleCells())
        EXPECT_EQ(cell->node->Get<NumberCell>()->refreshes, 1);
}

TEST_F(RecycledListTest, ALoopGoesRoundAndAJumpCentresAnEntry) {
    numbers.count = 20;
    const Ref<RecycledList> list = Build(R"(loop="true" inertia="false")");
    // Puts the middle of entry 0 at the middle of the view. The 450 to the left of that cell hold
    // entries 19, 18 and 17.
    list->JumpToDataIndex(0, 0.5f, 0.5f);
    RunFrame();
    EXPECT_EQ(PlaceOf("n0"), MIDDLE);
    EXPECT_EQ(list->DataIndexOf(list->CellIndexAt(list->ScrollPosition() + 525)), 0);
    EXPECT_THAT(Shown(list).front(), "n17") << "the entries before the first come from the end";

    // Dragged rightwards past its first copy, it wraps without a jump under the finger.
    for (int drag = 0; drag < 4; ++drag) Drag(MIDDLE - Vec2(400, 0), MIDDLE + Vec2(400, 0));
    RunFrame();
    const int centred = list->DataIndexOf(list->CellIndexAt(list->ScrollPosition() + 525));
    // Four drags of 800 make 3200, or 21 whole cells back. -21 % 20 is -1 in C++, so 20 is added
    // to give entry 19. Without inertia the list stops where the finger leaves it.
    EXPECT_EQ(centred, ((0 - 4 * 800 / 150) % 20 + 20) % 20);
    // One round is 20 * 150 = 3000 long, and the position is kept in the second round, with
    // entries to show on either side.
    EXPECT_GE(list->ScrollPosition(), 20 * 150);
    EXPECT_LT(list->ScrollPosition(), 2 * 20 * 150);
}

TEST_F(RecycledListTest, ASnapBringsTheWatchedCellToRest) {
    const Ref<RecycledList> list = Build(R"(snap="true")");
    std::vector<int> snapped;
    list->snapped.Add(root.Get(), [&](int entry) { snapped.push_back(entry); });

    Drag(MIDDLE, MIDDLE - Vec2(700, 0));
    EXPECT_TRUE(list->IsScrolling());
    RunFor(4);
    EXPECT_FALSE(list->IsScrolling());
    ASSERT_EQ(snapped.size(), 1u);
    const float middle = list->ScrollPosition() + 525;
    EXPECT_EQ(list->CellIndexAt(middle), snapped[0]);
    EXPECT_FLOAT_EQ(std::fmod(middle, 150.f), 75) << "the cell rests centred";

    // The middle is at 1520 + 525 = 2045, inside cell 13 (1950 to 2100). Centring it moves the
    // list back by 20, to 1500.
    list->SetScrollPosition(150 * 10 + 20);
    list->Snap();
    RunFor(1);
    EXPECT_EQ(snapped.back(), 13);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 13 * 150 + 75 - 525);
}

TEST_F(RecycledListTest, ATemplateWithoutACellIsRefused) {
    // Built by hand, since the fixture's `Build` would already reload. This text has no controller
    // and so no cell to hand out; the reload throws, not the setting of the source.
    root = BuildLayout(R"(<Layout><Scroll id="list" recycle="true"><Group><Text id="cell">?</Text></Group>
        </Scroll></Layout>)");
    numbers.cellTemplate = root->Find("cell");
    const Ref<RecycledList> list = root->Find<RecycledList>("list");
    list->SetSource(&numbers);
    EXPECT_THROW(list->ReloadData(), std::runtime_error);
}

}  // namespace
}  // namespace engine

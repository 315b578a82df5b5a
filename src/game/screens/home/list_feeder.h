// What the offline home's lists share: a component that feeds the recycled list on or below its node from
// its entries, every cell of one length, each cell made from the template named "cell" in the list.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/recycled_list.h"
#include "game/records/fwd.h"

namespace game {

template <class Entry>
class ListFeeder : public Component, public ListSource {
public:
    int CellCount() override { return int(_data.size()); }
    float CellLength(int) override { return cellLength; }

    std::vector<Entry> _data;
    std::string resourcesPath = "UI";

protected:
    /// `list` is the path of the list's node, "" for its own.
    ListFeeder(const std::string& list, float cellLength)
        : myScroller(list), cellTemplate(list.empty() ? "cell" : list + "/cell"), cellLength(cellLength) {}

    void OnBind() override { myScroller->SetSource(this); }
    void OnDestroy() override {
        if (myScroller) myScroller->SetSource(nullptr);
    }

    /// A cell of the template's component for that entry, from the list's spares.
    template <class Cell>
    Ref<Cell> CellOf(RecycledList& list, int dataIndex) {
        const Ref<Cell> cell = list.Recycle(cellTemplate)->node->template Get<Cell>();
        cell->SetData(_data[size_t(dataIndex)]);
        return cell;
    }

    Bound<RecycledList> myScroller;
    Bound<Node> cellTemplate;

private:
    float cellLength;
};

}  // namespace game

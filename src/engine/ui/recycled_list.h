// A long list that keeps only the cells on screen: those that scroll away are handed out again for the
// indices that scroll in. Carousels of teams, grounds and formats stand on it.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class RecycledList;
class ScrollView;

/// The component of a cell's template. The list tells it which entry it shows now.
class ListCell : public Component {
public:
    /// The entry of the source, and the place in the list; with looping the list holds the entries three
    /// times, so the two differ.
    int dataIndex = -1;
    int cellIndex = -1;

    /// The list asks every cell on screen to show its entry again (`RecycledList::RefreshVisibleCells`).
    virtual void RefreshCellView() {}
};

/// What a list shows: how many entries, how long each one is along the list, and the cell for one of them.
class ListSource {
public:
    virtual int CellCount() = 0;
    virtual float CellLength(int dataIndex) = 0;
    /// Fills a cell for the entry, normally `list.Recycle(cellTemplate)` with its data set.
    virtual Ref<ListCell> CellFor(RecycledList& list, int dataIndex, int cellIndex) = 0;

protected:
    ~ListSource() = default;
};

/// Lives beside a ScrollView, whose one child becomes the row or column that the cells are laid on.
/// Positions are in canvas units along the list, from its near edge (left or top), padding included.
class RecycledList final : public Component {
public:
    /// The source outlives the list or clears itself with `SetSource(nullptr)` first.
    void SetSource(ListSource* newSource);
    ListSource* Source() const { return source; }

    /// Asks the source again for everything, and puts the scroll at `normalizedPosition` (0 the start, 1 the
    /// end). Cells that are on screen are handed out again.
    void ReloadData(float normalizedPosition = 0);
    void RefreshVisibleCells();

    /// Moves the list at once so that the point `cellOffset` (0..1) along the cell of that entry lies at
    /// `viewOffset` (0..1) along the view. With looping it aims at the middle copy.
    void JumpToDataIndex(int dataIndex, float viewOffset = 0, float cellOffset = 0);
    /// Glides so that the cell under the watch point comes to rest on the jump point; `snapped` fires then.
    void Snap();

    /// The cell of the list (not the entry) at a position; the nearest one beyond either end.
    int CellIndexAt(float position);
    int DataIndexOf(int cellIndex) const;
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float ViewLength();
    /// Dragged, gliding or snapping.
    bool IsScrolling() const;
    void SetInertia(bool on);
    Ref<ScrollView> View() const;

    /// A cell from `cellTemplate` that is off screen now, or a new copy of it. The template itself stays
    /// hidden.
    Ref<ListCell> Recycle(Ref<Node> cellTemplate);
    /// The cells that show now, from the near edge.
    std::vector<Ref<ListCell>> VisibleCells() const;

    bool loop = false;
    /// Whether the list snaps by itself once a glide has slowed under `snapSpeed` units a second.
    bool snapping = false;
    float snapSpeed = 120;
    float snapTime = 0.25f;
    /// Points along the view, 0..1: the cell under the watch point is brought to the jump point.
    float snapWatchOffset = 0.5f;
    float snapJumpOffset = 0.5f;
    float cellOffsetOnSnap = 0.5f;
    float spacing = 0;
    float paddingBefore = 0;
    float paddingAfter = 0;

    /// The entry that a snap came to rest on.
    Event<int> snapped;

private:
    void OnBind() override;
    void OnLateUpdate() override;

    struct Spare {
        Ref<Node> cellTemplate;
        Ref<ListCell> cell;
    };

    int CellTotal() const { return static_cast<int>(starts.size()); }
    float CopyLength() const;
    float ContentLength() const;
    float CellLengthAt(int cellIndex) const { return lengths[size_t(cellIndex % std::max(entries, 1))]; }
    void Measure();
    void WrapAround();
    void ShowVisibleCells(bool again);
    void StepSnap();

    ListSource* source = nullptr;
    int entries = 0;
    std::vector<float> lengths;
    std::vector<float> starts;
    std::vector<Ref<ListCell>> visible;
    /// Every cell made, with its template, and those of them off screen now.
    std::vector<Spare> made;
    std::vector<Spare> spares;

    struct Glide {
        float from = 0;
        float to = 0;
        float time = 0;
        int dataIndex = -1;
    };
    std::optional<Glide> glide;
    bool restedAfterScroll = true;
};

}  // namespace engine

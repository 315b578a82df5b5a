/*
 * Gives the scroll content the length of the whole list but keeps cells only for the part in view.
 * Measure turns the source's lengths into start positions, and everything else looks cells up in
 * those; ReloadData must therefore run after the source, the spacing, the padding or looping
 * changes. Each late update wraps a looping list, advances a snap, and lets ShowVisibleCells
 * return cells that left to the spares, from which Recycle serves the source.
 */
#include "engine/ui/recycled_list.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"

namespace engine {

void RecycledList::OnBind() {
    View();
}

// Only the pointer changes: lengths and starts describe the previous source until ReloadData runs.
void RecycledList::SetSource(ListSource* newSource) {
    source = newSource;
    if (!source) {
        for (const Ref<ListCell>& cell : visible) cell->SetActive(false);
        visible.clear();
    }
}

Ref<ScrollView> RecycledList::View() const {
    return node->Require<ScrollView>();
}

float RecycledList::ViewLength() {
    Widget& widget = *node->Require<Widget>();
    widget.LayOut();
    const int axis = View()->Axis();
    return std::max(widget.extent[axis] - widget.placement.padding.Total()[axis], 0.f);
}

// Counts a spacing after the last cell too, as it is the distance from an entry to its next copy.
// Lengths 100 and 200 with spacing 10 give 320.
float RecycledList::CopyLength() const {
    float length = 0;
    for (const float cell : lengths) length += cell + spacing;
    return length;
}

float RecycledList::ContentLength() const {
    const float cells = starts.empty() ? 0 : starts.back() + CellLengthAt(CellTotal() - 1) - paddingBefore;
    return paddingBefore + cells + paddingAfter;
}

void RecycledList::Measure() {
    entries = source ? std::max(source->CellCount(), 0) : 0;
    lengths.clear();
    // At least 1, so that a looping list with entries never has a copy length of 0 from empty
    // cells.
    for (int entry = 0; entry < entries; ++entry) lengths.push_back(std::max(source->CellLength(entry), 1.f));

    starts.clear();
    float start = paddingBefore;
    const int total = loop ? 3 * entries : entries;
    for (int cell = 0; cell < total; ++cell) {
        starts.push_back(start);
        start += CellLengthAt(cell) + spacing;
    }

    Widget& content = *View()->Content()->Require<Widget>();
    content.placement.size[View()->Axis()] = {Length::Unit::Fixed, ContentLength()};
    content.placement.flow = Flow::Anchored;
}

void RecycledList::ReloadData(float normalizedPosition) {
    glide.reset();
    Measure();
    const Ref<ScrollView> view = View();
    view->SetNormalizedPosition(std::clamp(normalizedPosition, 0.f, 1.f));
    WrapAround();
    ShowVisibleCells(true);
}

void RecycledList::RefreshVisibleCells() {
    for (const Ref<ListCell>& cell : visible) cell->RefreshCellView();
}

void RecycledList::JumpToDataIndex(int dataIndex, float viewOffset, float cellOffset) {
    if (entries == 0) return;
    const int cell = std::clamp(dataIndex, 0, entries - 1) + (loop ? entries : 0);
    glide.reset();
    // With starts 0 and 110, a second cell of 200 and a view of 200, offsets of 0.5 give 110 + 100
    // - 100 = 110: the cell's middle on the view's middle.
    SetScrollPosition(starts[size_t(cell)] + cellOffset * CellLengthAt(cell) - viewOffset * ViewLength());
}

int RecycledList::CellIndexAt(float position) {
    if (starts.empty()) return -1;
    // The first start beyond the position, less one. With starts 0 and 110, position 105 gives
    // cell 0, gap included, 110 gives cell 1, and -5 is raised to 0.
    const auto after = std::upper_bound(starts.begin(), starts.end(), position);
    return std::max(static_cast<int>(after - starts.begin()) - 1, 0);
}

int RecycledList::DataIndexOf(int cellIndex) const {
    return entries == 0 ? cellIndex : cellIndex % entries;
}

float RecycledList::ScrollPosition() const {
    return View()->Offset();
}

void RecycledList::SetScrollPosition(float position) {
    View()->SetOffset(position);
    WrapAround();
    ShowVisibleCells(false);
}

bool RecycledList::IsScrolling() const {
    const Ref<ScrollView> view = View();
    return view->IsDragging() || view->Velocity() != 0 || glide.has_value();
}

void RecycledList::SetInertia(bool on) {
    View()->inertia = on;
}

void RecycledList::Snap() {
    if (entries == 0) return;
    const float view = ViewLength();
    const int cell = CellIndexAt(ScrollPosition() + snapWatchOffset * view);
    const float target = starts[size_t(cell)] + cellOffsetOnSnap * CellLengthAt(cell) - snapJumpOffset * view;
    // Without looping, the outer cells may be unable to reach the jump point, so the glide stops
    // at the end of the range. It keeps the entry and not the cell, as wrapping changes the cell.
    const float reachable = loop ? target : std::clamp(target, 0.f, View()->Range());
    glide = Glide{.from = ScrollPosition(), .to = reachable, .time = 0, .dataIndex = DataIndexOf(cell)};
}

void RecycledList::StepSnap() {
    const Ref<ScrollView> view = View();
    if (glide && view->IsDragging()) glide.reset();
    // Allows one snap per scroll. The flag starts true, so a list nobody has moved stays put; a
    // drag or enough speed clears it, and the end of a glide sets it, or the resting list would
    // snap again every frame.
    if (view->IsDragging() || std::abs(view->Velocity()) > snapSpeed) restedAfterScroll = false;

    if (!glide) {
        const bool slowed = !view->IsDragging() && std::abs(view->Velocity()) <= snapSpeed;
        if (snapping && slowed && !restedAfterScroll) Snap();
        if (!glide) return;
    }
    glide->time += Time::RealDelta();
    const float t = snapTime <= 0 ? 1 : std::clamp(glide->time / snapTime, 0.f, 1.f);
    const float eased = t * t * (3 - 2 * t);
    view->SetOffset(glide->from + (glide->to - glide->from) * eased);
    if (t < 1) return;
    const int dataIndex = glide->dataIndex;
    // Cleared before the event, so that a handler may start a new glide.
    glide.reset();
    restedAfterScroll = true;
    snapped(dataIndex);
}

void RecycledList::WrapAround() {
    if (!loop || entries == 0) return;
    const Ref<ScrollView> view = View();
    const float copy = CopyLength();
    // Keeps the offset within the middle copy, from one copy length up to two. With 320, an offset
    // of 300 becomes 620 and 640 becomes 320, where the same entries lie.
    const float shift = view->Offset() < copy ? copy : view->Offset() >= 2 * copy ? -copy : 0;
    if (shift == 0) return;
    view->Shift(shift);
    if (glide) {
        // A running glide moves along, or its next step would throw the view back by a whole copy.
        glide->from += shift;
        glide->to += shift;
    }
}

Ref<ListCell> RecycledList::Recycle(Ref<Node> cellTemplate) {
    if (cellTemplate->IsActiveSelf()) cellTemplate->SetActive(false);
    const auto spare = std::find_if(spares.begin(), spares.end(),
                                    [&](const Spare& kept) { return kept.cellTemplate == cellTemplate; });
    if (spare != spares.end()) {
        const Ref<ListCell> cell = spare->cell;
        spares.erase(spare);
        cell->SetActive(true);
        return cell;
    }
    const Ref<Node> copy = Clone(cellTemplate, View()->Content());
    const Ref<ListCell> cell = copy->Get<ListCell>();
    if (!cell) {
        throw std::runtime_error(fmt::format("the cell template {} of the list {} has no cell controller",
                                             cellTemplate->source, node->FullName()));
    }
    // Remembers the template, so that ShowVisibleCells can file the cell under it once it leaves
    // the view.
    made.push_back({cellTemplate, cell});
    return cell;
}

std::vector<Ref<ListCell>> RecycledList::VisibleCells() const {
    return visible;
}

void RecycledList::ShowVisibleCells(bool again) {
    if (!source || starts.empty()) {
        for (const Ref<ListCell>& cell : visible) cell->SetActive(false);
        visible.clear();
        return;
    }
    const float from = ScrollPosition();
    const int first = CellIndexAt(from);
    // The half unit leaves out a cell that starts exactly at the far edge.
    const int last = CellIndexAt(from + std::max(ViewLength() - 0.5f, 0.f));

    std::vector<Ref<ListCell>> kept;
    // Cells are given back before new ones are asked for, so the source can reuse them in this
    // same pass. With again set, all of them go back.
    for (const Ref<ListCell>& cell : visible) {
        const bool stays = !again && cell && cell->cellIndex >= first && cell->cellIndex <= last;
        if (stays) {
            kept.push_back(cell);
            continue;
        }
        if (!cell) continue;
        cell->SetActive(false);
        const auto maker =
            std::find_if(made.begin(), made.end(), [&](const Spare& one) { return one.cell == cell; });
        if (maker != made.end()) spares.push_back(*maker);
    }

    const int axis = View()->Axis();
    for (int index = first; index <= last; ++index) {
        const bool shown = std::any_of(kept.begin(), kept.end(),
                                       [&](const Ref<ListCell>& cell) { return cell->cellIndex == index; });
        if (shown) continue;
        const Ref<ListCell> cell = source->CellFor(*this, DataIndexOf(index), index);
        // Set only after CellFor returns: a reused cell still holds its old indices while being
        // filled, so the source must go by its arguments.
        cell->dataIndex = DataIndexOf(index);
        cell->cellIndex = index;
        Widget& widget = *cell->node->Require<Widget>();
        Vec2 anchor = widget.placement.anchor.value_or(Vec2(0.5f));
        // Anchored at the near edge along the list, so that the inset can be the start position;
        // across it, the template's own anchor stays.
        anchor[axis] = 0;
        widget.placement.anchor = anchor;
        widget.placement.inset[axis] = {Length::Unit::Fixed, starts[size_t(index)]};
        widget.placement.size[axis] = {Length::Unit::Fixed, CellLengthAt(index)};
        widget.placement.floating = false;
        kept.push_back(cell);
    }
    // New cells were added behind the kept ones, while VisibleCells promises order from the near
    // edge.
    std::sort(kept.begin(), kept.end(),
              [](const Ref<ListCell>& a, const Ref<ListCell>& b) { return a->cellIndex < b->cellIndex; });
    visible = std::move(kept);
}

void RecycledList::OnLateUpdate() {
    if (!source) return;
    // Wraps before the snap, for what the scroll view has moved, and after it, for the glide's own
    // step.
    WrapAround();
    StepSnap();
    WrapAround();
    ShowVisibleCells(false);
}

}  // namespace engine

#include "engine/ui/arrange.h"

#include "engine/ui/widgets.h"

namespace engine {
namespace {

using Unit = Length::Unit;

constexpr float PULSE_PERIOD = 1.1f;

/// The space offered to a widget. Where it is not firm, it is only a limit: the parent hugs its content.
struct Room {
    Vec2 size;
    glm::bvec2 firm{true};
};

struct Cell {
    Widget* widget;
    Area area;  ///< With the margin, from the top left inside the parent's padding.
};

struct Plan {
    std::vector<Cell> cells;
    Vec2 extent{0};
};

Plan PlanChildren(const Widget& parent, Room room);

float Resolve(Length length, float whole) {
    return length.unit == Unit::Fraction ? length.value * whole : length.value;
}

Vec2 Resolve(const Length (&lengths)[2], Vec2 whole) {
    return {Resolve(lengths[0], whole.x), Resolve(lengths[1], whole.y)};
}

/// Its size with the margin. A side given in `imposed` (not negative) is not the widget's to choose.
Vec2 Measure(const Widget& widget, Room room, Vec2 imposed = Vec2(-1)) {
    const Placement& place = widget.placement;
    const Vec2 margin = place.margin.Total(), padding = place.padding.Total();
    const Vec2 least = Resolve(place.minimum, room.size), most = Resolve(place.maximum, room.size);
    const auto limited = [&](Vec2 size) { return glm::max(glm::min(size, most), least); };

    Room own{room.size - margin};
    for (int axis : {0, 1}) {
        const Length length = place.size[axis];
        if (imposed[axis] >= 0) {
            own.size[axis] = imposed[axis] - margin[axis];
        } else if (length.unit == Unit::Fixed || (length.unit == Unit::Fraction && room.firm[axis])) {
            own.size[axis] = Resolve(length, room.size[axis]);
        } else {
            own.firm[axis] = length.unit == Unit::Share && room.firm[axis];
        }
    }
    own.size = limited(own.size);

    if (place.aspect > 0 && glm::any(own.firm)) {
        const float byWidth = own.firm.x ? own.size.x / place.aspect : UNBOUNDED;
        const float height = std::min(byWidth, own.firm.y ? own.size.y : UNBOUNDED);
        return Vec2(height * place.aspect, height) + margin;
    }
    if (glm::all(own.firm)) return own.size + margin;

    const Room inside{glm::max(own.size - padding, 0.f), own.firm};
    const Vec2 content = widget.text ? glm::min(widget.text->Measure(inside.size.x), inside.size)
                                     : PlanChildren(widget, inside).extent;
    return glm::mix(limited(content + padding), own.size, own.firm) + margin;
}

std::vector<Cell> CellsOf(const Widget& parent) {
    std::vector<Cell> cells;
    for (const auto& child : parent.node->ChildNodes()) {
        Widget* widget = child->IsActiveSelf() && child->IsAlive() ? Widget::Of(child.get()) : nullptr;
        if (widget && !widget->placement.floating) cells.push_back({widget});
    }
    return cells;
}

/// Places something of `size` in `space`. An inset counts inwards from the edge that it is anchored to.
Area Anchor(const Widget& widget, Vec2 size, const Area& space, Vec2 usualAnchor) {
    const Vec2 anchor = widget.placement.anchor.value_or(usualAnchor);
    const Vec2 inwards = glm::mix(Vec2(1), Vec2(-1), glm::equal(anchor, Vec2(1)));
    const Vec2 corner =
        space.min + (space.Size() - size) * anchor + Resolve(widget.placement.inset, space.Size()) * inwards;
    return {corner, corner + size};
}

Plan PlanAnchored(const Widget& parent, Room room) {
    Room offered = room;
    Vec2 usualAnchor(0.5f);
    if (parent.scroll) {
        const int axis = parent.scroll->Axis();
        offered.size[axis] = UNBOUNDED;
        offered.firm[axis] = false;
        usualAnchor[axis] = 0;
    }
    Plan plan{CellsOf(parent)};
    for (Cell& cell : plan.cells) {
        // A fraction is of the view even where it scrolls: three pages are 300 % wide.
        const bool paged =
            parent.scroll && cell.widget->placement.size[parent.scroll->Axis()].unit == Unit::Fraction;
        const Vec2 size = Measure(*cell.widget, paged ? room : offered);
        // Content that has to scroll starts at the near edge, wherever it is anchored.
        const Vec2 space = parent.scroll ? glm::max(room.size, size) : room.size;
        cell.area = Anchor(*cell.widget, size, {{}, space}, usualAnchor);
        plan.extent = glm::max(plan.extent, size);
    }
    if (parent.scroll) plan.extent = glm::min(plan.extent, room.size);
    return plan;
}

/// Whether it can be squeezed along the axis: a text, or, in a row, a row that hugs a text, such as a number
/// beside its icon, which then squeezes its text in turn. Columns keep their length: a roll of lines may be
/// meant to run on past its parent.
bool GivesWay(const Widget& widget, int axis) {
    const Placement& place = widget.placement;
    if (place.size[axis].unit == Unit::Fixed) return false;
    if (widget.text) return true;
    if (axis != 0 || place.flow != Flow::Row || place.size[axis].unit != Unit::Content || widget.scroll)
        return false;
    return std::ranges::any_of(CellsOf(widget), [](const Cell& cell) { return GivesWay(*cell.widget, 0); });
}

/// Sizes the cells of a row or column: first those that know their length, then the shares of what is left.
/// When there is too little room, texts give way.
void ShareOutLine(std::vector<Cell>& cells, Room room, int axis, float gaps) {
    const auto shareOf = [&](const Cell& cell) {
        const Length length = cell.widget->placement.size[axis];
        return length.unit == Unit::Share && room.firm[axis] ? length.value : 0;
    };
    const auto givesWay = [&](const Cell& cell) { return GivesWay(*cell.widget, axis); };

    float spare = room.size[axis] - gaps, shares = 0, textLength = 0;
    for (Cell& cell : cells) {
        shares += shareOf(cell);
        if (shareOf(cell) > 0) continue;
        cell.area.max = Measure(*cell.widget, room);
        spare -= cell.area.max[axis];
        if (givesWay(cell)) textLength += cell.area.max[axis];
    }
    for (Cell& cell : cells) {
        Vec2 imposed(-1);
        if (shareOf(cell) > 0) {
            imposed[axis] = std::max(spare, 0.f) * shareOf(cell) / shares;
        } else if (spare < 0 && textLength > 0 && givesWay(cell)) {
            imposed[axis] = cell.area.max[axis] * std::max(1 + spare / textLength, 0.f);
        }
        if (imposed[axis] >= 0) cell.area.max = Measure(*cell.widget, room, imposed);
    }
}

Plan PlanLine(const Widget& parent, Room room, int axis) {
    const Placement& place = parent.placement;
    const int across = 1 - axis;
    Plan plan{CellsOf(parent)};
    if (plan.cells.empty()) return plan;

    plan.extent[axis] = place.gap * float(plan.cells.size() - 1);
    ShareOutLine(plan.cells, room, axis, plan.extent[axis]);
    for (const Cell& cell : plan.cells) {
        plan.extent[axis] += cell.area.max[axis];
        plan.extent[across] = std::max(plan.extent[across], cell.area.max[across]);
    }

    Area slot{{}, room.size};
    slot.min[axis] = (room.size[axis] - plan.extent[axis]) * place.items[axis];
    for (Cell& cell : plan.cells) {
        slot.max[axis] = slot.min[axis] + cell.area.max[axis];
        cell.area = Anchor(*cell.widget, cell.area.max, slot, place.items);
        slot.min[axis] = slot.max[axis] + place.gap;
    }
    return plan;
}

Plan PlanGrid(const Widget& parent, Room room) {
    const Placement& place = parent.placement;
    Plan plan{CellsOf(parent)};
    const int count = int(plan.cells.size());
    if (count == 0) return plan;

    Room offered{room.size, {false, false}};
    if (place.columns > 0 && room.firm.x) {
        offered.size.x = (room.size.x + place.gap) / float(place.columns) - place.gap;
        offered.firm.x = true;
    }
    Vec2 pitch(1);
    for (Cell& cell : plan.cells) {
        cell.area.max = Measure(*cell.widget, offered);
        pitch = glm::max(pitch, cell.area.max + place.gap);
    }
    // Half a unit of slack keeps a grid that hugs its cells from losing a column to rounding.
    const int fitting = std::max(int((room.size.x + place.gap + 0.5f) / pitch.x), 1);
    const int columns = place.columns > 0 ? place.columns : room.firm.x ? fitting : std::min(fitting, count);
    plan.extent = Vec2(columns, (count + columns - 1) / columns) * pitch - place.gap;

    const Vec2 start = (room.size - plan.extent) * place.items;
    for (int i = 0; Cell & cell : plan.cells) {
        const Vec2 corner = start + Vec2(i % columns, i / columns) * pitch;
        cell.area = Anchor(*cell.widget, cell.area.max, {corner, corner + pitch - place.gap}, Vec2(0.5f));
        ++i;
    }
    return plan;
}

Plan PlanChildren(const Widget& parent, Room room) {
    switch (parent.placement.flow) {
        case Flow::Row: return PlanLine(parent, room, 0);
        case Flow::Column: return PlanLine(parent, room, 1);
        case Flow::Grid: return PlanGrid(parent, room);
        case Flow::Anchored: break;
    }
    return PlanAnchored(parent, room);
}

/// The way from the widget's top left to its parent's: the node's pose, idle motion and transitions.
Affine Pose(const Widget& widget, const Area& area, const Widget* parent) {
    const Node& node = *widget.node;
    const IdleMotion& motion = widget.motion;
    const double now = Time::PreciseRealNow();
    const auto wave = float(std::sin(now * 2 * PI / PULSE_PERIOD));

    Vec2 offset = Vec2(node.LocalPosition()) * Vec2(1, -1) + Vec2(0, motion.bob * wave);
    Vec2 scale = Vec2(node.LocalScale()) * (1 + motion.pulse * wave);
    if (widget.transition) {
        offset += widget.transition->Offset(area, parent ? parent->extent : Canvas::Extent());
        scale *= widget.transition->OwnScale();
    }
    if (parent && parent->transition) scale *= parent->transition->ChildScale();

    const Quat rotation = node.LocalRotation();
    const float angle =
        2 * std::atan2(rotation.z, rotation.w) + glm::radians(float(std::fmod(motion.spin * now, 360)));
    const Vec2 right(std::cos(angle), -std::sin(angle));
    const Vec2 pivot = area.Size() * widget.placement.pivot;
    return Affine{right * scale.x, Vec2(-right.y, right.x) * scale.y, area.min + pivot + offset} *
           Affine::Move(-pivot);
}

void Arrange(Widget& widget, const Area& cell, const Widget* parent) {
    const Placement& place = widget.placement;
    const Area area{cell.min + place.margin.before, cell.max - place.margin.after};
    widget.extent = glm::max(area.Size(), 0.f);
    widget.toCanvas = (parent ? parent->toCanvas : Affine()) * Pose(widget, area, parent);
    if (widget.node->ChildNodes().empty()) return;

    const Vec2 inside = glm::max(widget.extent - place.padding.Total(), 0.f);
    const Plan plan = PlanChildren(widget, {inside});
    Vec2 origin = place.padding.before;
    if (widget.scroll) {
        const int axis = widget.scroll->Axis();
        const float length = plan.cells.empty() ? 0 : plan.cells[0].area.Size()[axis];
        origin[axis] -= widget.scroll->Settle(std::max(length - inside[axis], 0.f), inside[axis]);
    }
    for (const Cell& child : plan.cells) Arrange(*child.widget, child.area.Moved(origin), &widget);

    for (const auto& node : widget.node->ChildNodes()) {
        Widget* child = node->IsActiveSelf() ? Widget::Of(node.get()) : nullptr;
        if (child && child->placement.floating) ArrangeAlone(*child, &widget);
    }
}

}  // namespace

void ArrangeCanvases() {
    for (const Canvas* canvas : Canvas::InOrder()) ArrangeAlone(*Widget::Of(canvas->node), nullptr);
}

void ArrangeAlone(Widget& widget, const Widget* parent) {
    Area space{{}, parent ? parent->extent : Canvas::Extent()};
    if (parent && !widget.placement.floating) {
        space = {parent->placement.padding.before, space.max - parent->placement.padding.after};
    }
    Arrange(widget, Anchor(widget, Measure(widget, {space.Size()}), space, Vec2(0.5f)), parent);
}

}  // namespace engine

/*
 * Turns pointer, key and wheel input into state on the node tree and reports it through events. A
 * control or scroll view hangs itself on its node's Widget when bound, so that the widget leads
 * back to it. Setters bring the child widgets up to date before they fire `changed`, so a listener
 * sees the new look. The text fields share one static `focused`. A scroll view's offset is moved
 * by drags, the wheel, layout and OnUpdate, which also measures the speed that a drag leaves
 * behind.
 */
#include "engine/ui/controls.h"

#include "base/strings.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/ui/layout_document.h"
#include "engine/ui/widgets.h"

namespace engine {
namespace {

constexpr float WHEEL_STEP = 160;
constexpr float OVERSHOOT_RESISTANCE = 0.35f;
// Rates of exponential decay, a second.
constexpr float GLIDE_DECAY = 3;
constexpr float SPRING_BACK = 14;
constexpr float VELOCITY_SMOOTHING = 25;
constexpr float SLOWEST_GLIDE = 10;

float Remaining(float rate) {
    return std::exp(-rate * Time::RealDelta());
}

}  // namespace

void Component::OnClick(std::string_view button, std::function<void()> action) {
    node->Find<Button>(button)->clicked.Add(this, std::move(action));
}

void Control::OnBind() {
    node->Require<Widget>()->control = this;
}

void Button::SetLabel(std::string text) {
    node->Find<Text>("label")->Set(std::move(text));
}

// `released` fires first, and also when the pointer left before letting go.
void Button::OnRelease(bool tapped) {
    released();
    if (tapped) clicked();
}

void Toggle::OnBind() {
    Control::OnBind();
    ShowFaces(*node);
}

void Toggle::SetOn(bool on) {
    Change(on, true);
}

void Toggle::ShowOn(bool on) {
    Change(on, false);
}

void Toggle::OnRelease(bool tapped) {
    // In a group a tap asks for on, which Change ignores if it is on already. Elsewhere it flips.
    if (tapped) SetOn(!isOn || node->GetInParent<ToggleGroup>());
}

// The others go off without looking up the group, so the calls nest one deep. With `notify`,
// listeners hear the others' `changed`, then this one's, then `selected`.
void Toggle::Change(bool on, bool notify) {
    if (on == isOn) return;
    isOn = on;
    ShowFaces(*node);

    const Ref<ToggleGroup> group = on ? node->GetInParent<ToggleGroup>() : nullptr;
    for (const Ref<Toggle>& other : group ? group->Toggles() : std::vector<Ref<Toggle>>()) {
        if (other && other != this) other->Change(false, notify);
    }
    if (!notify) return;
    changed(on);
    // `isOn` is read again because a listener of `changed` may have switched it off.
    if (group && isOn) group->selected(group->SelectedIndex());
}

// Walks down the tree, showing what is marked "on" while on and anything marked otherwise while
// off. A child with a Toggle of its own is left out with its whole branch, since it shows its own
// faces.
void Toggle::ShowFaces(const Node& branch) const {
    for (const Ref<Node>& child : branch.Children()) {
        const Widget* widget = Widget::Of(child.Get());
        if (!widget || !widget->element || child->Get<Toggle>()) continue;
        const std::string_view when = widget->element->Value("when");
        if (!when.empty()) child->SetActive(isOn == (when == "on"));
        ShowFaces(*child);
    }
}

int ToggleGroup::SelectedIndex() const {
    const std::vector<Ref<Toggle>> toggles = Toggles();
    const auto on = std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    return on == toggles.end() ? -1 : int(on - toggles.begin());
}

void Slider::OnBind() {
    if (!displayOnly) Control::OnBind();
    keepsDrags = true;
    givesFeedback = false;
    Show();
}

void Slider::SetValue(float newValue) {
    // NaN becomes the minimum, and so does everything if the range is upside down.
    const float old =
        std::exchange(value, std::isnan(newValue) ? minimum : std::max(minimum, std::min(newValue, maximum)));
    Show();
    if (value != old) changed(value);
}

void Slider::SetRange(float newMinimum, float newMaximum) {
    minimum = newMinimum;
    maximum = newMaximum;
    SetValue(value);
}

void Slider::OnDrag(Vec2 pixel) {
    Widget& widget = *node->Require<Widget>();
    const float x = widget.ToLocal(pixel).x;
    // Local x counts from the middle: on a track 200 wide inside its padding, x = 50 gives 0.5 +
    // 0.25, three quarters of the range.
    SetValue(Lerp(minimum, maximum, 0.5f + x / (widget.extent.x - widget.placement.padding.Total().x)));
}

void Slider::Show() {
    const float fraction = InverseLerp(minimum, maximum, value);
    if (Widget* fill = Widget::Of(node->TryFind("fill").Get())) {
        fill->placement.size[0] = {Length::Unit::Fraction, fraction};
    }
    if (Widget* handle = Widget::Of(node->TryFind("handle").Get()))
        handle->placement.anchor = {fraction, 0.5f};
}

void InputField::OnBind() {
    Control::OnBind();
    givesFeedback = false;
    node->Find("hint")->SetActive(Value().empty());
}

Ref<Text> InputField::Label() const {
    return node->Find<Text>("value");
}

const std::string& InputField::Value() const {
    return isSecret ? secret : Label()->Value();
}

void InputField::SetValue(std::string text) {
    allSelected = false;
    lastWasTurnedAway = false;
    if (text == Value()) return;
    node->Find("hint")->SetActive(text.empty());
    if (isSecret) secret = text;
    // The label of a secret holds one dot for each code point, so the real text has to live in
    // `secret`.
    Label()->SetLiteral(isSecret ? EncodeUtf8(std::u32string(DecodeUtf8(text).size(), U'•')) : text);
    changed(text);
}

void InputField::OnRelease(bool tapped) {
    if (tapped) Focus();
}

void InputField::Focus() {
    // Must come before `focused` changes: a first tap selects everything, a second one drops the
    // selection.
    allSelected = focused != this;
    if (focused && focused != this) focused->Blur();
    focused = this;
}

void InputField::Blur() {
    if (focused != this) return;
    focused = nullptr;
    // A copy, so that a listener may clear the field without changing the text being handed over.
    submitted(std::string(Value()));
}

void InputField::OnDisable() {
    if (focused == this) focused = nullptr;
}

void InputField::Edit() {
    if (Input::IsKeyHeld(Key::Control)) {
        if (Input::WasKeyPressed(Key::A)) allSelected = true;
        // Taken from the label, so a secret gives away only its dots.
        if (Input::WasKeyPressed(Key::C)) Application::clipboard = Label()->Value();
        if (Input::WasKeyPressed(Key::V)) Type(Application::clipboard);
    } else if (!Input::TypedText().empty()) {
        Type(Input::TypedText());
    }
    if (Input::WasKeyPressed(Key::Backspace) || (allSelected && Input::WasKeyPressed(Key::Delete))) {
        SetValue(allSelected ? "" : std::string(base::WithoutLastCharacter(Value())));
    }
    if (Input::WasKeyPressed(Key::Right) || Input::WasKeyPressed(Key::End)) allSelected = false;
    if (Input::WasKeyPressed(Key::Return)) Blur();
}

void InputField::Type(std::string_view text) {
    std::string typed = allSelected ? "" : Value();
    const std::vector<size_t> starts = base::CharacterStarts(text);
    for (size_t i = 0; i < starts.size(); ++i) {
        const size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        const std::string_view character = text.substr(starts[i], end - starts[i]);
        const std::string longer = typed + std::string(character);
        // Counted over the whole string, because a mark that joins the last character adds nothing
        // to the count.
        const size_t count = base::CountCharacters(longer);
        // A mark typed on its own joins the character before it; not one that was itself turned away.
        const bool joinsTheLast = !typed.empty() && count == base::CountCharacters(typed);
        if (joinsTheLast && !lastWasTurnedAway && !Allows(character)) {
            // It makes that character another one, which goes whole, as it would if it came in one piece:
            // a one and then a keycap mark is a keycap, and no digit.
            typed = std::string(base::WithoutLastCharacter(typed));
            lastWasTurnedAway = true;
            continue;
        }
        if (!Allows(character) || count > static_cast<size_t>(characterLimit) ||
            (joinsTheLast && lastWasTurnedAway)) {
            lastWasTurnedAway = true;
            continue;
        }
        typed = longer;
        lastWasTurnedAway = false;
    }
    // SetValue clears the flag, but a mark belonging to the refused character may still come in a
    // later call.
    const bool turnedAway = lastWasTurnedAway;
    SetValue(typed);
    lastWasTurnedAway = turnedAway;
}

bool InputField::Allows(std::string_view character) const {
    // Whole characters only: a digit with a keycap mark is no digit, nor is a digit of another script.
    const std::u32string letters = DecodeUtf8(character);
    return std::ranges::all_of(letters, [&](char32_t letter) {
        return digitsOnly ? letter >= '0' && letter <= '9' : letter >= ' ';
    });
}

void ScrollView::OnBind() {
    node->Require<Widget>()->scroll = this;
}

float ScrollView::Range() {
    node->Require<Widget>()->LayOut();
    return range;
}

float ScrollView::NormalizedPosition() {
    return InverseLerp(0, Range(), offset);
}

void ScrollView::SetNormalizedPosition(float position) {
    SetOffset(position * Range());
}

void ScrollView::SetOffset(float units) {
    offset = std::clamp(units, 0.f, Range());
    velocity = 0;
}

// Both move together, or OnUpdate would take the jump for speed: 500 units in a 0.02 second frame
// is 25000 a second.
void ScrollView::Shift(float units) {
    offset += units;
    offsetLastFrame += units;
}

void ScrollView::CentreOn(Ref<Node> inside) {
    Widget& view = *node->Require<Widget>();
    Widget& target = *inside->Require<Widget>();
    target.LayOut();
    if (view.toCanvas.Determinant() == 0) return;
    // In a view 400 long, a target centred at 300 adds 100 to the offset. SetOffset stops it at
    // the ends.
    SetOffset(offset + (view.toCanvas.Undo(target.CanvasArea().Centre()) - view.extent / 2.f)[Axis()]);
}

float ScrollView::Settle(float newRange, float newLength) {
    const float oldRange = std::exchange(range, newRange);
    // The first call only stores the length. Later, a resized view scales the offset with the
    // range: 500 of 1000 becomes 400 of 800. If just the content changed, any overshoot is removed
    // at once. A drag in progress is left alone.
    const bool resized = length > 0 && std::abs(std::exchange(length, newLength) - newLength) > 1;
    if (length == 0) length = newLength;
    if (resized && oldRange > 0 && !dragging) {
        offset *= newRange / oldRange;
    } else if (std::abs(oldRange - newRange) > 1 && !dragging) {
        offset -= Overshoot();
    }
    return offset;
}

void ScrollView::BeginDrag() {
    dragging = true;
    velocity = 0;
    offsetLastFrame = offset;
    dragBegan();
}

void ScrollView::DragBy(float units) {
    offset -= units * (Overshoot() == 0 ? 1 : OVERSHOOT_RESISTANCE);
}

void ScrollView::EndDrag() {
    dragging = false;
    if (!inertia) velocity = 0;
    dragEnded();
}

void ScrollView::Wheel(float notches) {
    BeginDrag();
    // SetOffset clamps and stops any glide, so the wheel never overshoots. The drag around it lets
    // listeners hear of it.
    SetOffset(offset - notches * WHEEL_STEP);
    EndDrag();
}

void ScrollView::OnUpdate() {
    if (Time::RealDelta() <= 0) return;
    if (dragging) {
        const float speed = (offset - std::exchange(offsetLastFrame, offset)) / Time::RealDelta();
        // In a 0.02 second frame about 0.61 of the old velocity stays, so one still frame before
        // letting go does not kill a flick.
        velocity = Lerp(speed, velocity, Remaining(VELOCITY_SMOOTHING));
        return;
    }
    offset += velocity * Time::RealDelta();
    velocity *= Remaining(Overshoot() == 0 ? GLIDE_DECAY : 2 * SPRING_BACK);
    // Decay alone never reaches zero.
    if (std::abs(velocity) < SLOWEST_GLIDE) velocity = 0;
    offset -= Overshoot() * (1 - Remaining(SPRING_BACK));
}

}  // namespace engine

// The widgets that answer the pointer and the keyboard.
// Pointer positions are window pixels from the bottom left; Widget::ToLocal brings them into a widget.
#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Whatever takes a press. A node has at most one.
class Control : public Component {
public:
    /// When false it is grey, and swallows taps without answering.
    bool interactable = true;
    /// Whether it lights up under the pointer and sinks when pressed.
    bool givesFeedback = true;
    /// Whether a drag that starts on it stays with it, even inside a scroll view.
    bool keepsDrags = false;

    bool IsHeld() const { return held; }

protected:
    void OnBind() override;
    virtual void OnPress(Vec2 /*pixel*/) {}
    virtual void OnDrag(Vec2 /*pixel*/) {}
    /// `tapped` is false when the pointer had left it, or a scroll view took the drag over.
    virtual void OnRelease(bool /*tapped*/) {}

private:
    friend class PointerRouter;

    bool held = false;
};

class Button final : public Control {
public:
    Event<> clicked;
    Event<> pressed;
    Event<> released;
    /// The pointer moved while holding it.
    Event<Vec2> dragged;

    /// The text named "label" inside it.
    void SetLabel(std::string text);

private:
    void OnPress(Vec2) override { pressed(); }
    void OnDrag(Vec2 pixel) override { dragged(pixel); }
    void OnRelease(bool tapped) override;
};

class Toggle final : public Control {
public:
    bool IsOn() const { return isOn; }
    /// Fires `changed` if it does. In a group, the others go off first.
    void SetOn(bool on);
    /// The same, but nothing fires: for showing a stored choice.
    void ShowOn(bool on);

    Event<bool> changed;

private:
    void OnBind() override;
    void OnRelease(bool tapped) override;
    void Change(bool on, bool notify);
    void ShowFaces(const Node& branch) const;

    bool isOn = false;
};

/// At most one of the toggles inside it is on, and a tap never switches that one off.
class ToggleGroup final : public Component {
public:
    std::vector<Ref<Toggle>> Toggles() const { return node->GetAllInChildren<Toggle>(); }
    /// -1 when none is on.
    int SelectedIndex() const;

    /// With the index of the toggle that came on.
    Event<int> selected;
};

/// Stretches the widget "fill" inside it and moves the one named "handle", if there is one.
class Slider final : public Control {
public:
    float Value() const { return value; }
    /// Held to the range. Fires `changed` if it does.
    void SetValue(float newValue);
    void SetRange(float newMinimum, float newMaximum);
    float Minimum() const { return minimum; }
    float Maximum() const { return maximum; }

    Event<float> changed;
    /// A progress bar: the pointer passes through it.
    bool displayOnly = false;

private:
    void OnBind() override;
    void OnPress(Vec2 pixel) override { OnDrag(pixel); }
    void OnDrag(Vec2 pixel) override;
    void Show();

    float minimum = 0;
    float maximum = 1;
    float value = 0;
};

/// One line of text in the widget "value" inside it, with "hint" showing while that is empty.
/// The first tap selects it all, so that typing replaces it.
class InputField final : public Control {
public:
    const std::string& Value() const;
    /// Fires `changed` if it does.
    void SetValue(std::string text);

    void Focus();
    /// Ends the edit, if there is one, and fires `submitted`.
    void Blur();
    static Ref<InputField> Focused() { return focused; }
    bool IsAllSelected() const { return allSelected; }
    Ref<Text> Label() const;
    /// Takes this frame's keys and typed text.
    void Edit();

    int characterLimit = 24;
    bool digitsOnly = false;
    /// A password: shown as dots, and never copied.
    bool isSecret = false;
    Event<const std::string&> changed;
    /// Return was pressed, or the player tapped elsewhere. A field that is hidden just drops its edit.
    Event<const std::string&> submitted;

private:
    void OnBind() override;
    void OnDisable() override;
    void OnRelease(bool tapped) override;
    /// Whole characters in and whole characters out: past the limit, none of a character is kept.
    void Type(std::string_view text);
    bool Allows(std::string_view character) const;

    static inline Ref<InputField> focused;
    bool allSelected = false;
    /// The last character typed was refused, so the marks that may follow it are too.
    bool lastWasTurnedAway = false;
    std::string secret;
};

/// Moves its one child under the pointer or the wheel, and glides on after a flick.
class ScrollView final : public Component {
public:
    Ref<Node> Content() const { return node->Child(0); }

    /// 0..1 along the direction it scrolls, from the left or the top.
    float NormalizedPosition();
    void SetNormalizedPosition(float position);
    /// The same in canvas units, from 0 to Range().
    float Offset() const { return offset; }
    void SetOffset(float units);
    float Range();
    /// Brings a widget inside it as near to the middle as it can come.
    void CentreOn(Ref<Node> inside);
    bool IsDragging() const { return dragging; }
    /// Units a second, while it glides after a flick.
    float Velocity() const { return velocity; }
    /// Moves the content without disturbing a drag or a glide, as a looping list does when it wraps.
    void Shift(float units);

    bool horizontal = false;
    bool inertia = true;
    bool showsBar = true;
    bool interactable = true;
    Event<> dragBegan;
    Event<> dragEnded;

    // The UI system's side.

    int Axis() const { return horizontal ? 0 : 1; }
    /// Told how far its content can move and how long the view is, it answers how far it has moved. When the
    /// view itself changes length, as the window is resized, it keeps its place along the content.
    float Settle(float newRange, float newLength);
    void BeginDrag();
    void DragBy(float units);
    void EndDrag();
    void Wheel(float notches);
    float KnownRange() const { return range; }

private:
    void OnBind() override;
    void OnUpdate() override;
    float Overshoot() const { return offset - std::clamp(offset, 0.f, range); }

    float offset = 0;
    float range = 0;
    float length = 0;
    float velocity = 0;
    float offsetLastFrame = 0;
    bool dragging = false;
};

}  // namespace engine

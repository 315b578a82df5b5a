// The components that layout elements become. Every element's node has a Widget; most have one of the others
// too. Sizes are in reference pixels: the screen is 1080 high, and y is up.
#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A node's rectangle. The node's local position, rotation and scale move it from where the layout puts it.
class Widget final : public Component {
public:
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// In window pixels from the bottom left.
    Rect ScreenRect() const;

    /// Fades it and all below it.
    float alpha = 1;
};

class Text final : public Component {
public:
    /// <color=red> and <color=#rrggbbaa> tags apply.
    void Set(std::string text);
    void Set(int number);
    /// For what players typed: shown exactly as it is.
    void SetLiteral(std::string text);
    const std::string& Value() const;

    Color color;
};

class Image final : public Component {
public:
    void SetPicture(std::string_view resourcePath);
    void SetPicture(TexturePtr picture);

    Color color;
    /// The share of it that shows, 0..1.
    float fill = 1;
};

class Button final : public Component {
public:
    bool interactable = true;

    Event<> clicked;
    Event<> pressed;
    Event<> released;

    void SetLabel(std::string text);
};

class Toggle final : public Component {
public:
    bool interactable = true;

    bool IsOn() const;
    /// Fires `changed` if it does.
    void SetOn(bool on);
    Event<bool> changed;
};

class Slider final : public Component {
public:
    float Value() const;
    void SetValue(float value);
    Event<float> changed;
};

class InputField final : public Component {
public:
    const std::string& Value() const;
    void SetValue(std::string text);
    Event<const std::string&> changed;
    Event<const std::string&> submitted;
};

class ScrollView final : public Component {
public:
    Ref<Node> Content() const;

    /// 0..1 along the direction it scrolls, from the left or the top.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    Event<> dragBegan;
    Event<> dragEnded;
};

/// Pops, slides or fades a panel in and out, in real time.
class Transition final : public Component {
public:
    void SetOpen(bool open);
};

}  // namespace engine

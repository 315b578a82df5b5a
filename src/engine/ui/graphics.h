// What a widget shows: a text, and an image, which is a drawn surface, a picture or both.
// Each paints itself into its widget's rectangle.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Text final : public Component {
public:
    /// <color=red> and <color=#rrggbbaa> tags apply.
    void Set(std::string text);
    void Set(int number);
    /// For what players typed: shown exactly as it is.
    void SetLiteral(std::string text);
    const std::string& Value() const { return value; }
    /// As it is read on the screen, without tags.
    std::string Shown() const;

    Color color;
    TextFormat format;
    Outline outline{0, Color::FromHex(0x060D26)};

    Vec2 Measure(float widthLimit);
    const TextBlock& SetIn(Vec2 box);

private:
    void OnBind() override;
    void Change(std::string text, bool literal);
    /// The format in force. Forgets what was worked out for another.
    const TextFormat& CurrentFormat();

    std::string value;
    bool typed = false;

    TextFormat cachedFormat;
    std::vector<std::pair<float, Vec2>> measures;
    std::optional<Vec2> blockBox;
    TextBlock block;
};

/// A rounded rectangle, from its shadow up to its shine.
struct Surface {
    Color from = colors::CLEAR;
    Color to = colors::CLEAR;
    bool sideways = false;
    Vec4 radii{0};
    float rim = 0;
    Color rimColor;
    float shadow = 0;
    /// A shadow falls; one with a colour of its own is a glow all round.
    std::optional<Color> glow;
    float lip = 0;
    Color lipColor = colors::BLACK;
    float gloss = 0;
    float blur = 0;
    float skew = 0;
    bool shine = false;
};

class Image final : public Component {
public:
    enum class Fit { Contain, Cover, Stretch };

    /// An empty path shows none; a missing picture is a fault.
    void SetPicture(std::string_view resourcePath);
    void SetPicture(TexturePtr texture) { picture = std::move(texture); }
    const TexturePtr& Picture() const { return picture; }
    /// Gives the surface one plain colour.
    void SetSurfaceColor(Color plain) { surface.from = surface.to = plain; }

    /// Multiplied into the surface and the picture.
    Color color;
    /// The share of it that shows, 0..1.
    float fill = 1;
    Sweep sweep = Sweep::Left;
    Surface surface;
    Fit fit = Fit::Contain;
    /// The border of a nine-slice picture, in its own pixels.
    float slice = 0;

    /// `sunk` is how far a press has pushed the face into its lip.
    void Paint(DrawList& list, const Pen& pen, Vec2 size, float sunk) const;

private:
    void OnBind() override;
    void PaintSurface(DrawList& list, Pen pen, Vec2 size, float sunk) const;
    void PaintPicture(DrawList& list, const Pen& pen, Vec2 size) const;
    void PaintSliced(DrawList& list, const Pen& pen, Vec2 size) const;

    TexturePtr picture;
};

}  // namespace engine

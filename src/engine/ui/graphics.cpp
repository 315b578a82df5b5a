/*
 * Keeps the measures and the glyph block of a text, and turns an image's settings into items on a
 * DrawList. Both components hand themselves to their node's widget when bound. A text reuses its
 * results while the string, format and box still match. An image paints from back to front:
 * shadow, lip, face, gloss, then picture, so the order of the calls decides what covers what.
 */
#include "engine/ui/graphics.h"

#include "engine/render/texture.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr size_t MEASURES_KEPT = 6;
constexpr Color SHADOW{0, 0.01f, 0.06f, 0.5f};
constexpr float SHADOW_DROP = 0.35f;
constexpr float GLOSS_INSET = 3;
constexpr double SHINE_PERIOD = 2.6;
constexpr float SHINE_CROSSING = 0.9f;
constexpr float SHINE_OVERSHOOT = 60;

}  // namespace

void Text::OnBind() {
    node->Require<Widget>()->text = this;
}

void Text::Set(std::string text) {
    Change(std::move(text), false);
}

void Text::Set(int number) {
    Set(std::to_string(number));
}

void Text::SetLiteral(std::string text) {
    Change(std::move(text), true);
}

void Text::Change(std::string text, bool literal) {
    // Set before the early return, because the same string can turn from tagged to literal;
    // CurrentFormat then notices the flag and drops the old results.
    typed = literal;
    if (text == value) return;
    value = std::move(text);
    measures.clear();
    blockBox.reset();
}

std::string Text::Shown() const {
    return typed || format.literal ? value : PlainText(value);
}

// `format` is public and can change without notice, so it is compared here before either cache is
// read.
const TextFormat& Text::CurrentFormat() {
    TextFormat wanted = format;
    wanted.literal |= typed;
    if (wanted != cachedFormat) {
        cachedFormat = std::move(wanted);
        measures.clear();
        blockBox.reset();
    }
    return cachedFormat;
}

Vec2 Text::Measure(float widthLimit) {
    const TextFormat& current = CurrentFormat();
    const auto known = std::ranges::find(measures, widthLimit, &std::pair<float, Vec2>::first);
    if (known != measures.end()) return known->second;
    if (measures.size() == MEASURES_KEPT) measures.clear();
    return measures.emplace_back(widthLimit, MeasureText(value, current, widthLimit)).second;
}

const TextBlock& Text::SetIn(Vec2 box) {
    const TextFormat& current = CurrentFormat();
    // An empty `blockBox` differs from any box, so a changed text or format is always set anew.
    if (blockBox != box) block = SetText(value, current, box);
    blockBox = box;
    return block;
}

void Image::OnBind() {
    node->Require<Widget>()->image = this;
}

void Image::SetPicture(std::string_view resourcePath) {
    picture = resourcePath.empty() ? nullptr : Texture::Load(resourcePath);
}

void Image::Paint(DrawList& list, const Pen& pen, Vec2 size, float sunk) const {
    PaintSurface(list, pen, size, sunk);
    if (!picture || picture->Width() == 0) return;
    slice > 0 ? PaintSliced(list, pen, size) : PaintPicture(list, pen, size);
}

void Image::PaintSurface(DrawList& list, Pen pen, Vec2 size, float sunk) const {
    const Surface& look = surface;
    const float lean = std::tan(glm::radians(look.skew));
    // Shears about half the height: a skew of 45 on a height of 40 moves the top 20 right and the
    // bottom 20 left. The pen is a copy, so the picture is not slanted.
    pen.transform = pen.transform * Affine{.y = {-lean, 1}, .origin = {lean * size.y / 2, 0}};
    const Portion portion{fill, sweep};
    const Area whole{{0, sunk}, size};
    // With a height of 100 and a lip of 8 the face spans 0 to 92; sunk by 5 it spans 5 to 97,
    // keeping its height.
    const Area face{whole.min, size - Vec2(0, look.lip - sunk)};
    Shape shape{face,          look.radii, look.from * color,     look.to * color,
                look.sideways, look.rim,   look.rimColor * color, look.blur};
    // The shadow and lip may leave out what the face covers, but a partly filled face would expose
    // the gap.
    const Area hidden = fill >= 1 ? SolidPart(pen, shape) : Area();

    if (look.shadow > 0) {
        const Area cast =
            look.glow ? whole.Grown(look.shadow / 3) : whole.Moved({0, look.shadow * SHADOW_DROP});
        list.AddShape(pen, {.area = cast,
                            .radii = look.radii + look.shadow / 2,
                            .from = look.glow.value_or(SHADOW.WithAlpha(SHADOW.a * color.a)),
                            .blur = 2 * look.shadow,
                            .hole = hidden});
    }
    if (look.lip > 0)
        list.AddShape(pen,
                      {.area = whole, .radii = look.radii, .from = look.lipColor * color, .hole = hidden},
                      portion);
    if (look.from.a <= 0 && look.to.a <= 0 && look.rim <= 0) return;

    if (look.shine) {
        // Starts and ends the glint outside the shape. A size of 200 by 80 gives 180: it goes from
        // -180 to 180 in the first 0.9 of each period, then stays out of sight.
        const float reach = size.x / 2 + size.y / 4 + SHINE_OVERSHOOT;
        shape.shine =
            reach * (2 * float(std::fmod(Time::PreciseRealNow(), SHINE_PERIOD)) / SHINE_CROSSING - 1);
    }
    list.AddShape(pen, shape, portion);

    if (look.gloss > 0) {
        const Area upper{face.min + GLOSS_INSET, {face.max.x - GLOSS_INSET, face.Centre().y}};
        // The band ends in the middle of the face, so its lower corners are tighter: a radius of
        // 12 becomes 9 above and 3 below.
        const Vec4 radii = glm::max(look.radii - GLOSS_INSET, 0.f);
        const Color light = colors::WHITE.WithAlpha(look.gloss * color.a);
        list.AddShape(
            pen, {upper, {radii.x, radii.y, radii.z / 3, radii.w / 3}, light, light.WithAlpha(light.a / 3)},
            portion);
    }
}

void Image::PaintPicture(DrawList& list, const Pen& pen, Vec2 size) const {
    const Vec2 natural(picture->Width(), picture->Height());
    const Vec2 stretch = size / natural;
    Shape shape{{{}, size}, surface.radii, color};
    Area uv{{0, 0}, {1, 1}};
    // For a 200 by 100 picture in a 100 by 100 box, Contain gives a centred 100 by 50 area, while
    // Cover fills the box with the middle half of the picture's width.
    if (fit == Fit::Contain) shape.area = Area::Around(size / 2.f, natural * std::min(stretch.x, stretch.y));
    if (fit == Fit::Cover) uv = Area::Around(Vec2(0.5f), stretch / std::max(stretch.x, stretch.y));
    list.AddPicture(pen, shape, *picture, uv, {fill, sweep});
}

void Image::PaintSliced(DrawList& list, const Pen& pen, Vec2 size) const {
    // The limit keeps opposite borders from crossing in a small box. A slice of 20 cuts a box 300
    // wide at 20 and 280, and a picture 100 wide at 0.2 and 0.8.
    const Vec2 border = glm::min(Vec2(slice), size / 2.f);
    const Vec2 uvBorder = slice / Vec2(picture->Width(), picture->Height());
    const Vec2 cuts[] = {Vec2(0), border, size - border, size};
    const Vec2 uvCuts[] = {Vec2(0), uvBorder, 1.f - uvBorder, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto piece = [&](const Vec2* at) {
                return Area{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            list.AddPicture(pen, {.area = piece(cuts), .from = color}, *picture, piece(uvCuts));
        }
    }
}

}  // namespace engine

/*
 * Turns the attributes of a layout, each a name and a text, into settings on a node's widget and
 * components. ApplyAttribute looks the name up in a table of setters, which read the text with the
 * small parsers above it. A parser that refuses its text throws only the reason, and
 * ApplyAttribute puts the attribute in front. Some setters add the component they need through
 * Ensure, while others expect it through Require, so the order of attributes can matter: `slider`
 * belongs before `value`.
 */
#include "engine/ui/attributes.h"

#include <unordered_map>

#include "base/strings.h"
#include "engine/ui/font.h"
#include "engine/ui/layout_document.h"
#include "engine/ui/recycled_list.h"
#include "engine/ui/widgets.h"

namespace engine {
namespace {

using Value = std::string_view;
using Unit = Length::Unit;

// Matches the whole word, with upper and lower case distinct. Callers name T themselves, as it
// cannot be deduced from a braced list of pairs.
template <class T>
T Choose(Value value, std::initializer_list<std::pair<Value, T>> choices) {
    std::string names;
    for (const auto& [name, choice] : choices) {
        if (name == value) return choice;
        // Gathered along the way, so that a failure can list what is allowed: "yes" given to Flag
        // ends in "it must be one of true false".
        names += fmt::format(" {}", name);
    }
    throw std::runtime_error("it must be one of" + names);
}

// Settings that are whole numbers, such as `columns` and `limit`, cast the result to int, which
// cuts 2.7 down to 2.
float Number(Value value) {
    if (const auto number = ParseFloat(value)) return *number;
    throw std::runtime_error("it must be a number");
}

// Only these two words will do; "1" or "yes" is an error, not a truth.
bool Flag(Value value) {
    return Choose<bool>(value, {{"true", true}, {"false", false}});
}

/// The word at that place, or the last one.
Value Word(Value value, size_t index) {
    const auto words = Words(value);
    if (words.empty()) throw std::runtime_error("it must not be empty");
    // Repeating the last word lets one value serve for several: `size` of "40" sets both sides to
    // 40, and a `fill` of one colour has the same colour at both ends.
    return words[std::min(index, words.size() - 1)];
}

Length ToLength(Value value) {
    // The text without its unit sign, used only by the two branches that have found one. On an
    // empty value the length wraps round to the largest size_t, which substr cuts back, so this is
    // empty as well.
    const Value digits = value.substr(0, value.size() - 1);
    if (value == "auto") return {Unit::Content};
    // A share is a weight, and a bare "*" weighs 1. In a row of known width, "2*" beside "*" gets
    // two thirds of the room left over.
    if (value.ends_with('*')) return {Unit::Share, digits.empty() ? 1 : Number(digits)};
    // Kept as a part of the whole: "50%" becomes 0.5, and "300%" becomes 3, which suits three
    // pages in a scrolling parent.
    if (value.ends_with('%')) return {Unit::Fraction, Number(digits) / 100};
    return {Unit::Fixed, Number(value)};
}

/// One to four numbers, clockwise; a missing one repeats the one opposite.
Vec4 Clockwise(Value value) {
    const size_t count = Words(value).size();
    // The order is top, right, bottom, left when used for edges. "4 8" gives 4, 8, 4, 8 and "1 2
    // 3" gives 1, 2, 3, 2. Words after the fourth are ignored.
    return {Number(Word(value, 0)), Number(Word(value, 1)), Number(Word(value, count > 2 ? 2 : 0)),
            Number(Word(value, count > 3 ? 3 : 1))};
}

Edges ToEdges(Value value) {
    const Vec4 sides = Clockwise(value);
    // Regroups the sides into the two corners that the layout adds and subtracts: left and top
    // before, right and bottom after. "1 2 3 4" becomes {4, 1} and {2, 3}.
    return {{sides.w, sides.x}, {sides.y, sides.z}};
}

// Gives the point as parts of the width and height, counted from the top left with y downwards.
// Besides `at`, this also serves `pivot`, `items` and `align`.
Vec2 ToAnchor(Value value) {
    return Choose<Vec2>(value, {{"top-left", {0, 0}},
                                {"top", {0.5f, 0}},
                                {"top-right", {1, 0}},
                                {"left", {0, 0.5f}},
                                {"center", {0.5f, 0.5f}},
                                {"right", {1, 0.5f}},
                                {"bottom-left", {0, 1}},
                                {"bottom", {0.5f, 1}},
                                {"bottom-right", {1, 1}}});
}

/// "3" or "3 ink"
template <class Paint>
void SetStroke(Value value, float& width, Paint& color) {
    width = Number(Word(value, 0));
    // Without a second word the colour stays as it was, so a bare `lip` of "3" keeps what
    // `lip-color` has set, whichever comes first. A `lip` that names a colour replaces it.
    if (Words(value).size() > 1) color = ThemeColor(Word(value, 1));
}

template <class T>
T& Ensure(Node& node) {
    // An existing component is used again, so that several attributes of one element, such as
    // `src`, `tint` and `fit`, all set up the same Image.
    const Ref<T> existing = node.Get<T>();
    return *(existing ? existing : node.Add<T>());
}

// The node must already have its widget, since the pointer is followed without a check.
Widget& Frame(Node& node) {
    return *Widget::Of(&node);
}

Placement& Place(Node& node) {
    return Frame(node).placement;
}

// Adds an Image where there is none, so a `radius` or `shadow` alone is enough to give the node
// one.
Surface& Look(Node& node) {
    return Ensure<Image>(node).surface;
}

// Expects a Text rather than adding one, so `font`, `pt` and the like must come after whatever
// gives the node its text.
TextFormat& Format(Node& node) {
    return node.Require<Text>()->format;
}

void SetGradient(Node& node, Value value, bool sideways) {
    Look(node).from = ThemeColor(Word(value, 0));
    Look(node).to = ThemeColor(Word(value, 1));
    // Written for both directions, so that a later `fill` undoes the sideways turn of an earlier
    // `fill-x`.
    Look(node).sideways = sideways;
}

/// A component cannot be taken off again, so the element's last word on it decides.
template <class T>
void AddUnlessRefused(Node& node, Value value, Value attribute) {
    // When "true" is applied but the element's own value is "false", nothing is added; applying
    // "false" never removes anything. The value is parsed first, so a malformed one is an error
    // either way. `attribute` must repeat the name under which the setter stands in the table, or
    // the wrong value is looked up.
    if (Flag(value) && Frame(node).element->Value(attribute) != "false") Ensure<T>(node);
}

/// Read by the builder, or by another component, straight from the element.
void ReadElsewhere(Node&, Value) {}

using Setter = void (*)(Node&, Value);

// clang-format off
const std::unordered_map<Value, Setter> SETTERS = {
    {"w", [](Node& n, Value v) { Place(n).size[0] = ToLength(v); }},
    {"h", [](Node& n, Value v) { Place(n).size[1] = ToLength(v); }},
    {"size", [](Node& n, Value v) { for (int i : {0, 1}) Place(n).size[i] = ToLength(Word(v, i)); }},
    {"min-w", [](Node& n, Value v) { Place(n).minimum[0] = ToLength(v); }},
    {"min-h", [](Node& n, Value v) { Place(n).minimum[1] = ToLength(v); }},
    {"max-w", [](Node& n, Value v) { Place(n).maximum[0] = ToLength(v); }},
    {"max-h", [](Node& n, Value v) { Place(n).maximum[1] = ToLength(v); }},
    {"x", [](Node& n, Value v) { Place(n).inset[0] = ToLength(v); }},
    {"y", [](Node& n, Value v) { Place(n).inset[1] = ToLength(v); }},
    {"aspect", [](Node& n, Value v) { Place(n).aspect = Number(v); }},
    {"at", [](Node& n, Value v) { Place(n).anchor = ToAnchor(v); }},
    {"pivot", [](Node& n, Value v) { Place(n).pivot = ToAnchor(v); }},
    {"margin", [](Node& n, Value v) { Place(n).margin = ToEdges(v); }},
    {"pad", [](Node& n, Value v) { Place(n).padding = ToEdges(v); }},
    {"gap", [](Node& n, Value v) { Place(n).gap = Number(v); }},
    {"items", [](Node& n, Value v) { Place(n).items = ToAnchor(v); }},
    {"columns", [](Node& n, Value v) { Place(n).columns = int(Number(v)); }},
    {"float", [](Node& n, Value v) { Place(n).floating = Flag(v); }},
    {"flow", [](Node& n, Value v) {
         // "none" hides nothing: the children are then anchored one by one instead of being lined
         // up.
         Place(n).flow = Choose<Flow>(
             v, {{"none", Flow::Anchored}, {"row", Flow::Row}, {"column", Flow::Column}, {"grid", Flow::Grid}});
     }},
    {"scale", [](Node& n, Value v) { n.SetLocalScale({Number(Word(v, 0)), Number(Word(v, 1)), 1}); }},
    {"rotate", [](Node& n, Value v) { n.SetLocalRotation(Euler(0, 0, Number(v))); }},

    {"fill", [](Node& n, Value v) { SetGradient(n, v, false); }},
    {"fill-x", [](Node& n, Value v) { SetGradient(n, v, true); }},
    {"radius", [](Node& n, Value v) { Look(n).radii = v == "round" ? Vec4(UNBOUNDED) : Clockwise(v); }},
    {"rim", [](Node& n, Value v) { SetStroke(v, Look(n).rim, Look(n).rimColor); }},
    {"shadow", [](Node& n, Value v) { SetStroke(v, Look(n).shadow, Look(n).glow); }},
    {"lip", [](Node& n, Value v) { SetStroke(v, Look(n).lip, Look(n).lipColor); }},
    {"lip-color", [](Node& n, Value v) { Look(n).lipColor = ThemeColor(v); }},
    {"gloss", [](Node& n, Value v) { Look(n).gloss = Number(v); }},
    {"blur", [](Node& n, Value v) { Look(n).blur = Number(v); }},
    {"skew", [](Node& n, Value v) { Look(n).skew = Number(v); }},
    {"shine", [](Node& n, Value v) { Look(n).shine = Flag(v); }},
    {"src", [](Node& n, Value v) { Ensure<Image>(n).SetPicture(v); }},
    {"tint", [](Node& n, Value v) { Ensure<Image>(n).color = ThemeColor(v); }},
    {"slice", [](Node& n, Value v) { Ensure<Image>(n).slice = Number(v); }},
    {"amount", [](Node& n, Value v) { Ensure<Image>(n).fill = Number(v); }},
    {"fit", [](Node& n, Value v) {
         using enum Image::Fit;
         Ensure<Image>(n).fit = Choose<Image::Fit>(v, {{"contain", Contain}, {"cover", Cover}, {"stretch", Stretch}});
     }},
    {"sweep", [](Node& n, Value v) {
         using enum Sweep;
         // The enum's names are brought in inside this lambda only, because Transition::Kind has a
         // Left, Right, Top and Bottom too.
         Ensure<Image>(n).sweep = Choose<Sweep>(
             v, {{"left", Left}, {"right", Right}, {"top", Top}, {"bottom", Bottom}, {"radial", Radial}});
     }},
    {"alpha", [](Node& n, Value v) { Frame(n).alpha = Number(v); }},
    {"clip", [](Node& n, Value v) { Frame(n).clips = Flag(v); }},
    {"grey", [](Node& n, Value v) { Frame(n).grey = Flag(v); }},

    {"text", [](Node& n, Value v) { Ensure<Text>(n).Set(std::string(v)); }},
    {"glyph", [](Node& n, Value v) { n.Require<Text>()->Set(Theme::Current().GetGlyph(v)); }},
    {"font", [](Node& n, Value v) { Font::Named(Format(n).font = v == "bold" ? "body_bold" : v); }},
    {"pt", [](Node& n, Value v) { Format(n).size = Number(v); }},
    {"align", [](Node& n, Value v) { Format(n).align = ToAnchor(v); }},
    {"caps", [](Node& n, Value v) { Format(n).capitals = Flag(v); }},
    {"wrap", [](Node& n, Value v) { Format(n).wrap = Flag(v); }},
    {"literal", [](Node& n, Value v) { Format(n).literal = Flag(v); }},
    {"color", [](Node& n, Value v) { n.Require<Text>()->color = ThemeColor(v); }},
    {"outline", [](Node& n, Value v) { Outline& o = n.Require<Text>()->outline; SetStroke(v, o.width, o.color); }},
    {"outline-color", [](Node& n, Value v) { n.Require<Text>()->outline.color = ThemeColor(v); }},

    {"tag", [](Node& n, Value v) { n.tag = v; }},
    {"active", [](Node& n, Value v) { n.SetActive(Flag(v)); }},
    {"block", [](Node& n, Value v) { Frame(n).blocks = Flag(v); }},
    {"tap", [](Node& n, Value v) { AddUnlessRefused<Button>(n, v, "tap"); }},
    {"toggle", [](Node& n, Value v) { AddUnlessRefused<Toggle>(n, v, "toggle"); }},
    {"group", [](Node& n, Value v) { AddUnlessRefused<ToggleGroup>(n, v, "group"); }},
    {"input", [](Node& n, Value v) { AddUnlessRefused<InputField>(n, v, "input"); }},
    {"enabled", [](Node& n, Value v) { n.Require<Control>()->interactable = Flag(v); }},
    {"feedback", [](Node& n, Value v) { n.Require<Control>()->givesFeedback = Flag(v); }},
    {"on", [](Node& n, Value v) { n.Require<Toggle>()->ShowOn(Flag(v)); }},
    {"when", [](Node&, Value v) { Choose<bool>(v, {{"on", true}, {"off", false}}); }},
    {"slider", [](Node& n, Value v) { Ensure<Slider>(n).displayOnly = v == "display"; }},
    {"min", [](Node& n, Value v) { n.Require<Slider>()->SetRange(Number(v), n.Get<Slider>()->Maximum()); }},
    {"max", [](Node& n, Value v) { n.Require<Slider>()->SetRange(n.Get<Slider>()->Minimum(), Number(v)); }},
    {"value", [](Node& n, Value v) { n.Require<Slider>()->SetValue(Number(v)); }},
    {"limit", [](Node& n, Value v) { n.Require<InputField>()->characterLimit = int(Number(v)); }},
    {"digits", [](Node& n, Value v) { n.Require<InputField>()->digitsOnly = Flag(v); }},
    {"secret", [](Node& n, Value v) { n.Require<InputField>()->isSecret = Flag(v); }},
    {"axis", [](Node& n, Value v) { Ensure<ScrollView>(n).horizontal = Choose<bool>(v, {{"x", true}, {"y", false}}); }},
    {"inertia", [](Node& n, Value v) { n.Require<ScrollView>()->inertia = Flag(v); }},
    {"bar", [](Node& n, Value v) { n.Require<ScrollView>()->showsBar = Flag(v); }},
    {"recycle", [](Node& n, Value v) { AddUnlessRefused<RecycledList>(n, v, "recycle"); }},
    {"loop", [](Node& n, Value v) { Ensure<RecycledList>(n).loop = Flag(v); }},
    {"snap", [](Node& n, Value v) { Ensure<RecycledList>(n).snapping = Flag(v); }},
    {"lead", [](Node& n, Value v) { Ensure<RecycledList>(n).paddingBefore = Number(v); }},

    {"transition", [](Node& n, Value v) {
         using enum Transition::Kind;
         // "pop" and "popup" are two different kinds. The four sides here are values of
         // Transition::Kind, not of Sweep.
         Ensure<Transition>(n).kind = Choose<Transition::Kind>(v, {{"fade", Fade}, {"pop", Pop}, {"popup", PopUp},
             {"left", Left}, {"right", Right}, {"top", Top}, {"bottom", Bottom}});
     }},
    {"open", [](Node& n, Value v) { Ensure<Transition>(n).opensByItself = Flag(v); }},
    {"delay", [](Node& n, Value v) { Ensure<Transition>(n).delay = Number(v); }},
    {"spin", [](Node& n, Value v) { Frame(n).motion.spin = Number(v); }},
    {"pulse", [](Node& n, Value v) { Frame(n).motion.pulse = Number(v); }},
    {"bob", [](Node& n, Value v) { Frame(n).motion.bob = Number(v); }},
    {"blink", [](Node& n, Value v) { Frame(n).motion.blink = Number(v); }},

    {"order", [](Node& n, Value v) { if (const auto canvas = n.Get<Canvas>()) canvas->order = int(Number(v)); }},
    {"solid", ReadElsewhere},
    {"dims", ReadElsewhere},
    {"back", ReadElsewhere},
    {"controller", ReadElsewhere},
};
// clang-format on

}  // namespace

// Applies one attribute at once and throws a std::runtime_error if it is unknown or its value is
// refused. Applying the same name again simply overwrites most settings, so the last one counts.
void ApplyAttribute(Node& node, const Attribute& attribute) {
    // The keys are views of string literals, which last as long as the program, so the table need
    // not own any text.
    const auto setter = SETTERS.find(attribute.name);
    // This is why attributes that other code reads, such as `solid` and `back`, still need an
    // entry that does nothing: without one they would be refused here. The lookup stays outside
    // the try, as its message already names the attribute.
    if (setter == SETTERS.end())
        throw std::runtime_error(fmt::format("unknown attribute \"{}\"", attribute.name));
    try {
        // A setter that fails halfway keeps what it has done: `size` of "40 wide" sets the width
        // to 40 before the height is refused.
        setter->second(node, attribute.value);
    } catch (const std::exception& error) {
        // A `gap` of "wide" thus reads: gap="wide": it must be a number.
        throw std::runtime_error(fmt::format("{}=\"{}\": {}", attribute.name, attribute.value, error.what()));
    }
}

}  // namespace engine

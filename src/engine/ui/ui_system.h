// The UI's share of a frame, and the view of it that the driver reports.
// Layout is worked out on demand, so a frame that is neither drawn nor touched costs nothing here.
#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/math.h"

namespace engine {

class DrawList;

/// A widget on screen that has text or takes a tap.
struct WidgetReport {
    /// Unique, and made of the ids from its canvas down. The second of a kind ends in "[2]".
    std::string path;
    /// For a control, all the texts inside it.
    std::string text;
    /// The part that shows, in window pixels from the bottom left.
    Rect rect;
    /// Enabled, and a tap at its centre would reach it.
    bool tappable = false;
    /// In canvas units, however little of it shows.
    float height = 0;
    /// The size its own text is set in, in canvas units, after shrinking to fit; 0 without a text.
    float textSize = 0;
    /// A button that lights up, and that nothing listens to.
    bool dead = false;
    /// Its text runs past the surface that it stands on, or past the screen.
    bool spills = false;
    /// The path of the pop-up's dim that it is drawn over and no part of, if any.
    std::string aboveDim;
    /// For a part of an open pop-up, the node of a scene camera that draws over it, if any: a figure drawn
    /// between two layouts stands in front of the pop-up.
    std::string underCamera;
};

class UiSystem {
public:
    /// Hands this frame's Input to the widgets.
    static void DispatchInput();
    /// The canvases whose order lies in this range, ends included.
    static DrawList Paint(int lowestOrder, int highestOrder);
    /// The order of the highest canvas that hides all beneath it, if one does.
    static std::optional<int> CoveringOrder();

    static std::vector<WidgetReport> Report();
    /// The open pop-up drawn over every other, by its dim; null for none.
    static Ref<Node> TopPopUp();
    /// Whether a screen answers the back key itself for this pop-up, in an order of its own; the game says.
    /// Such a pop-up's press goes to its screen.
    static inline bool (*isBackKeyAnsweredFor)(const Node& popUp) = nullptr;
};

}  // namespace engine

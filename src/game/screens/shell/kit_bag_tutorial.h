// The lesson after the first win: tap a kit bag, start its timer, wait a moment, and open it.
// The bag is the tutorial's own; it only lies over the first slot.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class KitBagTutorial final : public Component {
public:
    void Begin();

    /// The player whose cards the bag held; empty until it is opened.
    std::string ftue2_upgradingPlayedId;

private:
    enum class Advice { Tap, Wait, Open };

    void OnBind() override;
    void OnLateUpdate() override;
    void FTUE2_PressedKitBagOne();
    void FTUE2_KitbagStartTimer();
    void Ftue2_TimeReduce();
    void FTUE2_kitbagTimerEnd();
    void OpenBag();
    void Advise(Advice advice);
    void ShowTimeLeft() { ftue2_kitTimerText->Set(fmt::format("{}s", ftue2_kitOpenTimeSecs)); }

    Bound<Node> ftue2_presskitbag{"highlight"}, ftue2_kitbagpopup{"startTimer"};
    Bound<Widget> bag{"bag"};
    Bound<Node> ftue2_slotReady{"ready"}, ftue2_slot1_Unlock{"moreBags"}, hand{"hand"};
    Bound<Text> ftue2_kitTimerText{"timer"};
    BoundList<Node> ftue2_presskitBagText{"advice"};

    bool ftue2_slotlocked = true;
    int ftue2_kitOpenTimeSecs = 3;
};

}  // namespace game

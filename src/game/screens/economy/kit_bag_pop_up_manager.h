// What a slot's bag holds, and the ways to get at it: its timer, cash, or a rewarded video.
// It keeps no state but the slot that it shows.
#pragma once

#include <string>

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class KitBagSlotUiManager;
struct KitBag;

class KitBagPopUpManager final : public Component {
public:
    /// A player who came from the Play button may go on to play, and cannot just close it while no slot is
    /// free.
    void SetUpPanel(Ref<KitBagSlotUiManager> slotView, bool isFromPlayButtonClick);
    void ClosePopUp();

private:
    void OnBind() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    const KitBag& Bag() const;
    void Describe(const KitBag& bag);
    void ShowOffers();
    /// With under an hour to go, or on a bag of about an hour, the video opens the bag.
    bool DoesVideoOpen() const;

    void StartUnlockTimer();
    void OpenNowButtonClicked();
    /// An hour off the running timer.
    void WatchVideoPressed();
    /// Starts this bag's timer while another one runs.
    void WatchVideoParallelUnlockPressed();
    void UpdateAfterVideoComplete(const std::string& placementID);
    void skipDuringPlayButton();

    Bound<Transition> transition{""};
    Bound<Text> kitNameText{"title"}, kitTotalCardsText{"totalCards"}, unlockTimeText{"timer/time"};
    Bound<Text> startTimerText{"duration"}, gemsCountText{"price/amount"}, skipTimerText{"skipTimer/label"};
    Bound<Image> kitBagImage{"bag"};
    BoundList<Node> cardGradePanels{"grades"};
    Bound<Node> timerRunningPanel{"timer"}, blockedNote{"blocked"};
    Bound<Node> startTimerButtonObj{"startTimer"}, openNowBtnObj{"openNow"}, watchVideoBtnObj{"skipTimer"};
    Bound<Node> watchVideoToStartTimer{"unlockParallel"}, closeButtonObj{"close"}, skipButtonObj{"skip"};

    Ref<KitBagSlotUiManager> slot;
    int slotId = 0;
};

}  // namespace game

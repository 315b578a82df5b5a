// The offline home's store: tabs of packs whose prices are placeholders until a store answers, and which
// sell nothing. Also the token and overs panels of the set-up screens.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/date_time.h"
#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class TopbarManager;

struct InAppData {
    static const std::map<std::string, std::string> InAppItemsDefIntlCost;
    static const std::map<std::string, std::string> InAppItemsDefPriceTier;
    static const std::map<std::string, std::string> InAppItemsDefLocalCost;
    static const std::map<std::string, int> InAppItemsRefId;
};

namespace older_store {

/// A price text that no store has filled in yet.
bool IsDefaultString(std::string_view text);
/// "01d :02hr :03m :04s", or without the days when there is not a whole one.
std::string OfferTimeText(TimeSpan span);

}  // namespace older_store

class StoreManager final : public Component {
public:
    void UpdateUI();
    void CheckForIAPOffer();
    void CloseOffer();
    void CloseOfferAfterADelay();
    void UpdateCostIfNoIDPresent();
    void SetTimeForOffer(TimeSpan span, const Ref<Node>& panel);
    void OnPurchaseClicked(const std::string& productId);
    bool isAllTournamentsPurchased() const { return false; }
    void RefershStoreUI();
    void OnRestorePurchases() {}
    void OnWatchVideoClicked() {}

    std::string offerIAP;

private:
    void OnBind() override;
    void OnCreate() override;
    void OnStart() override;

    BoundList<Toggle> toggles{"tabs"};
    BoundList<Node> panels{"panels"};
    Bound<Node> offerPanel{"offer"}, restoreButton{"restore"};
    Bound<Image> offerImage{"offer/picture"};
    Bound<Text> offerPercent{"offer/percent"};
    Ref<TopbarManager> topBar;
};

/// The older screens' token packs. Like the older store it sells nothing: its packs and video answer with the
/// click alone.
class TokensIAPManager final : public Component {
public:
    void PurchaseSuccessful();
    void UpdateCost() {}
    void PurchaseIAP(const std::string& productId);
    void WatchVideo();

    /// The bar of the screen it stands on.
    Ref<TopbarManager> topBar;

private:
    void OnBind() override;
};

/// The lock over the older screens' overs: its button runs the screen's own level check.
class OversIAPManager final : public Component {
public:
    /// The set-up screen's own level check, where there is one.
    std::function<void()> levelCheck;
    void LevelsCheck();

private:
    void OnBind() override;
};

}  // namespace game

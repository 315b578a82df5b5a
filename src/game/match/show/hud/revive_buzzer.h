// A second chance for the user's batsman in the challenge and career formats: a video pays for the first two
// revives of a match, tokens of the local wallet for the next three, and a sixth dismissal stands.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/match/show/core/match_show.h"

namespace game {

class ReviveBuzzer final : public Component {
public:
    /// True when the user revived.
    using CALLBACK = std::function<void(bool)>;

    static constexpr int MAX_REVIVES = 5;
    static constexpr const char* VIDEO_PLACEMENT = "revive";
    /// Tokens a revive costs, by how many came before it; the first two are paid with a video.
    std::array<int, MAX_REVIVES> tokenRevivalCount{0, 0, 10, 20, 40};

    /// Offers a revive in formats 15 and 23 while revives are left; otherwise answers false at once.
    void ShowBuzzer(bool enable, CALLBACK answer);
    void ShowBuzzer(bool enable);
    bool IsShown() const { return showProgress; }
    int ReviveCount() const { return iReviveCount; }

    void BuzzerPressed();
    void OnGiveUp();
    void UseToken();
    /// The rewarded video was watched to the end.
    void OnWatchVideoSuccess() { BuzzerPressed(); }
    void ShowPurchasePopUp(bool isShow);
    void RefreshUI();

private:
    void OnBind() override;
    void OnStart() override { ShowBuzzer(true); }
    void OnEnable() override;
    void OnDisable() override;
    void WatchVideo();
    void WatchVideoCallBack(const std::string& placement);
    void CheckForOffers();
    void Answer(bool revived);

    Bound<Slider> progressBar{"bar"};
    Bound<Node> btn_WatchVideo{"video"};
    Bound<Node> btn_UseToken{"token"};
    Bound<Text> txt_TotalToken{"totalTokens"};
    Bound<Text> txt_TokenNeededForRevival{"token/cost"};
    Bound<Node> obj_PopUP{"tokenPacks"};
    std::array<bool, 3> isTokenOffer{};
    bool showProgress = false;
    int iReviveCount = 0;
    CALLBACK callback;
};

/// An offer's time left: "01d :02hr :03m :04s", or without the days when there are none.
std::string OfferTimeText(long long seconds);

}  // namespace game

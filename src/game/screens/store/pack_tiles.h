// The tiles of the plain packs: cash and tickets for money, and coins for cash.
// All three are the layout component PackTile, and differ only in what their button does.
#pragma once

#include <string>

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

struct PackLook {
    std::string picture;
    std::string title;
    std::string amount;
    std::string price;
    int extraPercentage = 0;
    bool isBestValue = false;
    bool isMostPopular = false;
};

class PackTile : public Component {
public:
    void SetUp(const PackLook& look, int index);

protected:
    virtual void BuyPressed() = 0;

    int myIndex = 0;

private:
    void OnBind() override { OnClick("buy", &PackTile::BuyPressed); }

    Bound<Image> mainImage{"picture"};
    Bound<Text> titleText{"title"}, amtText{"amount"};
    Bound<Button> buyButton{"buy"};
    Bound<Node> obj_Extra{"extra"}, obj_BestPack{"tag"};
};

class SingleCashPackStoreManager final : public PackTile {
    void BuyPressed() override;
};

class SingleTournamentStorePack final : public PackTile {
    void BuyPressed() override;
};

class SingleCoinPackStoreManager final : public PackTile {
public:
    int cashAmtReqd = 0;
    int coinsAmtCredited = 0;

private:
    void BuyPressed() override;
};

}  // namespace game

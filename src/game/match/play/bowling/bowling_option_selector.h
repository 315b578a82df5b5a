// The row of variations that a player who bowls chooses from. While it is up, a press may also open the
// field-setting panel or take the bowler round to the other side of the stumps.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/play/core/bowling_types.h"
#include "game/records/fwd.h"

namespace game {

class BowlingOptionSelector;
class BowlingSideController;

/// One button of the row.
class BowlingOption final : public Component {
public:
    void SetOption(DeliveryOption newOption, std::string_view icon);
    void SetSelector(Ref<BowlingOptionSelector> owner) { selector = owner; }
    DeliveryOption Option() const { return option; }
    void OnOptionSelected();

private:
    Ref<BowlingOptionSelector> selector;
    DeliveryOption option = DeliveryOption::RightArm_Fast_Straight;
};

class BowlingOptionSelector final : public Component {
public:
    using Option = DeliveryOption;
    using CALLBACK = std::function<void(Option)>;

    /// The picture of a variation's button.
    struct BOIcons {
        Option option;
        std::string icon;
    };
    /// A variation without an entry gets a button without a picture.
    std::vector<BOIcons> icons;

    // What a press on the screen may also be for while the row is up. Each may be absent: the nets have
    // no field to set, and take the side from their own picker.
    /// The field-setting panel answers whether the press opened it.
    std::function<bool(Vec2 pixel)> fieldingProfileSelectorClicked;
    Ref<Node> bowlingSideHolder;
    Ref<BowlingSideController> leftBowlingSide;
    Ref<BowlingSideController> rightBowlingSide;

    /// Forgets the callback and takes every button away, so that a late tap on an old one reports nothing.
    void Reset();
    void AddOptions(const std::vector<Option>& options);
    void AddOption(Option option);
    void RegisterCallback(CALLBACK newCallback) { callback = std::move(newCallback); }
    void ShowBowlingOptionSelector(bool show);
    void OptionSelected(Option option);
    /// One delivery's offer, in the order every bowling side makes it: reset, fill, listen, show.
    void Offer(const std::vector<Option>& options, CALLBACK newCallback);

    bool IsShown() const { return show; }
    const std::vector<Ref<BowlingOption>>& BowlingOptions() const { return bowlingOptions; }

private:
    void OnBind() override;
    void OnUpdate() override;

    Bound<Node> optionTemplate{"option"};
    std::vector<Ref<BowlingOption>> bowlingOptions;
    CALLBACK callback;
    bool show = false;
};

}  // namespace game

/*
 * Lets the opening pair or the next batsman be picked and hands the choice to the batting
 * controller. InitializeBatsmenSelectionScreen has to run first: it fills items from the score and
 * makes an automatic choice. Show then builds the rows, taps go through ItemSelected, and Refresh
 * repaints them until OnOK passes the players on. strikerItem and nonStrikerItem are positions in
 * items, so the list has to keep its order between fillings.
 */
#include "game/match/show/hud/batsman_selector.h"

#include "base/strings.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/sides/batting/batting_controller.h"

namespace game {
namespace {

constexpr std::string_view STRIKER = "STRIKER";
constexpr std::string_view NON_STRIKER = "NON STRIKER";

}  // namespace

REGISTER_CONTROLLER(BatsmanSelector);

void BatsmanSelectorItem::SetSkillLevel(float level) const {
    // A level of 65 fills 0.65 of the bar.
    item->Find<Image>("skillProgress")->fill = level / 100;
}

void BatsmanSelector::OnBind() {
    OnClick("ok", &BatsmanSelector::OnOK);
}

void BatsmanSelector::InitializeBatsmenSelectionScreen(const Score::Team& team, bool enableManualSelection,
                                                       bool enableSelection) {
    for (const BatsmanSelectorItem& row : std::exchange(items, {})) {
        // Rows are built at the first Show, so an entry may have no node yet.
        if (row.item) row.item->Destroy();
    }
    flag->SetActive(!team.team.flag.empty());
    if (flag->IsActiveSelf()) flag->SetPicture(team.team.flag);
    country->SetLiteral(team.team.country);
    playerHeading->Set("BATSMEN");
    styleHeading->Set("BATTING STYLE");
    mayChange = enableManualSelection && enableSelection;

    strikerItem = nonStrikerItem = std::nullopt;
    newBatsmanProfile = std::nullopt;
    isStriker = false;
    itemToggleCount = batsmanOutCount = 0;
    for (const Player& player : team.team.players) {
        const Score::BatsmanScore& line = team.batsmenScore.at(player.id);
        const int index = std::ssize(items);
        items.push_back({player, line.isOut, line.isPlaying && !line.isOut});
        if (line.isOut) {
            ++batsmanOutCount;
        } else if (line.isPlaying) {
            // The first batsman marked as striker takes that place; anyone else still in goes to
            // the non-striker's.
            if (line.isStriker && !strikerItem) {
                strikerItem = index;
                isStriker = true;
            } else {
                nonStrikerItem = index;
            }
            ++itemToggleCount;
        }
    }
    AutoSelectBatsman();
}

void BatsmanSelector::AutoSelectBatsman() {
    if (IsOpeningPair()) {
        // The screen needs two players for a pair.
        for (std::optional<int>* slot : {&strikerItem, &nonStrikerItem}) {
            const int index = slot == &strikerItem ? 0 : 1;
            // A side of one player gets a striker alone, which leaves IsComplete false and the OK
            // button off.
            if (index >= std::ssize(items)) return;
            *slot = index;
            items[index].toggled = true;
            ++itemToggleCount;
        }
        isStriker = true;
        return;
    }
    const auto next = std::ranges::find_if(items, &BatsmanSelectorItem::IsWaiting);
    // With nobody waiting, newBatsmanProfile stays empty and OnOK does nothing.
    if (next == items.end()) return;
    next->toggled = true;
    NewBatsmanSlot() = next - items.begin();
    newBatsmanProfile = next->profile;
    ++itemToggleCount;
}

void BatsmanSelector::Show(bool enable) {
    // No screen in multiplayer: the automatic choice is confirmed straight away.
    if (enable && scene.facts.IsMultiplayerMode()) return OnOK();
    SetActive(enable);
    if (!enable) return;
    for (int index = 0; index < std::ssize(items); ++index) {
        // Rows last until the next filling, and have to exist before Refresh, which uses the node
        // of each one.
        if (!items[index].item) AddItem(index);
    }
    Refresh();
}

void BatsmanSelector::AddItem(int index) {
    const Player& player = items[index].profile;
    const Ref<Node> row = items[index].item = Clone(item);
    row->name = fmt::format("batsman{}", index);
    row->Find<Text>("name")->SetLiteral(player.name + (player.isCaptain ? " (C)" : ""));
    // A stored style of "right" reads RIGHT- HANDED BATSMAN.
    row->Find<Text>("style")->SetLiteral(ToUpper(Trim(player.battingStyle)) + "- HANDED BATSMAN");
    items[index].SetSkillLevel(player.battingSkill);
    if (!player.skillSprite.empty()) row->Find<Image>("role")->SetPicture(player.skillSprite);
    row->Require<Button>()->clicked.Add(this, [this, index] { ItemSelected(index); });
}

/// An opener is dropped with a tap, and the next tap fills his place. A new batsman is simply replaced.
void BatsmanSelector::ItemSelected(int index) {
    BatsmanSelectorItem& row = items[index];
    if (!IsOpeningPair()) {
        if (row.toggled) return;
        std::optional<int>& slot = NewBatsmanSlot();
        // One choice replaces the other, so itemToggleCount is left as it is.
        if (slot) items[*slot].toggled = false;
        slot = index;
        row.toggled = true;
        newBatsmanProfile = row.profile;
    } else if (row.toggled) {
        row.toggled = false;
        --itemToggleCount;
        if (strikerItem == index) {
            strikerItem.reset();
            // Sends the next tap to the striker's place. With players 0 and 1 chosen, dropping 0
            // and tapping 4 makes 4 the striker; dropping 1 instead leaves isStriker true, and 4
            // becomes the non-striker.
            isStriker = false;
        } else {
            nonStrikerItem.reset();
        }
    } else if (itemToggleCount < BATSMAN_SELECTION_COUNT) {
        row.toggled = true;
        ++itemToggleCount;
        (isStriker ? nonStrikerItem : strikerItem) = index;
        isStriker = true;
    }
    Refresh();
}

bool BatsmanSelector::IsComplete() const {
    return IsOpeningPair() ? strikerItem && nonStrikerItem : newBatsmanProfile.has_value();
}

/// A full pair locks the rest of the list until one of them is dropped.
void BatsmanSelector::Refresh() {
    for (int index = 0; const BatsmanSelectorItem& row : items) {
        std::string_view caption;
        if (row.disabled) {
            caption = "OUT";
        } else if (IsOpeningPair() && strikerItem == index) {
            caption = STRIKER;
        } else if (IsOpeningPair() && nonStrikerItem == index) {
            caption = NON_STRIKER;
        }
        ++index;
        row.item->Find<Text>("info")->Set(std::string(caption));
        row.item->Find("selected")->SetActive(row.toggled);
        row.item->Find("disabledImg")->SetActive(row.disabled);
        row.item->Find("grayOutImg")->SetActive(row.grayOut);
        // Switches off every row but a chosen opener. EnableUnToggledItems then opens the waiting
        // ones, so it has to run after this loop.
        row.item->Require<Button>()->interactable = mayChange && row.toggled && IsOpeningPair();
    }
    // The list for a new batsman stays open after a choice, since there a tap on another row
    // replaces it.
    EnableUnToggledItems(mayChange && !(IsOpeningPair() && IsComplete()));
    okButton->interactable = IsComplete();
}

void BatsmanSelector::EnableUnToggledItems(bool enable) {
    for (const BatsmanSelectorItem& row : items) {
        if (row.item && row.IsWaiting() && !row.toggled) row.item->Require<Button>()->interactable = enable;
    }
}

void BatsmanSelector::OnOK() {
    if (!IsComplete()) return;
    MiscManager::PlayButtonClickSound();
    // Closed before the hand-over, so that a screen opened again from the controller's call is not
    // shut by this line.
    SetActive(false);
    // The side may fill the screen afresh before it is done with these.
    if (IsOpeningPair()) {
        const Player striker = items[*strikerItem].profile;
        const Player nonStriker = items[*nonStrikerItem].profile;
        scene.battingController->BatsmenSelected(striker, nonStriker);
    } else {
        scene.battingController->NewBatsmanSelected(Player(*newBatsmanProfile));
    }
}

}  // namespace game

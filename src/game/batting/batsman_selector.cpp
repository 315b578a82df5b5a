/*
 * Keeps the list of batsmen and the current picks as row indexes, and hands the chosen profiles to
 * the batting controller. InitializeBatsmenSelectionScreen must come first: it refills the rows,
 * sizes the picks and fills them automatically, while the row nodes wait until Show puts the
 * screen on view. A tap edits the picks and then redraws every row from them. OnOK closes the
 * screen and reports the result.
 */
#include "game/batting/batsman_selector.h"

#include "base/strings.h"
#include "engine/ui/layout.h"
#include "game/batting/batting_controller.h"
#include "game/match/match_manager.h"
#include "game/shell/misc_manager.h"

namespace game {
namespace {

constexpr std::string_view OPENERS[] = {"STRIKER", "NON STRIKER"};

}  // namespace

REGISTER_CONTROLLER(BatsmanSelector);

void BatsmanSelectorItem::SetSkillLevel(float level) const {
    item->Find<Image>("skillProgress")->fill = level / 100;
}

void BatsmanSelector::OnBind() {
    OnClick("ok", &BatsmanSelector::OnOK);
}

void BatsmanSelector::InitializeBatsmenSelectionScreen(const Score::Team& team, bool enableManualSelection,
                                                       bool enableSelection) {
    for (const BatsmanSelectorItem& row : std::exchange(items, {})) {
        if (row.item) row.item->Destroy();
    }
    flag->SetActive(!team.team.flag.empty());
    if (flag->IsActiveSelf()) flag->SetPicture(team.team.flag);
    country->SetLiteral(team.team.country);
    playerHeading->Set("BATSMEN");
    styleHeading->Set("BATTING STYLE");
    mayChange = enableManualSelection && enableSelection;

    for (const Player& player : team.team.players) {
        const Score::BatsmanScore& line = team.batsmenScore.at(player.id);
        // A man who is out is not greyed as well, so a row carries at most one of the two flags.
        items.push_back({player, line.isOut, line.isPlaying && !line.isOut});
    }
    batsmanOutCount = std::ranges::count(items, true, &BatsmanSelectorItem::disabled);
    // Nobody out means two slots, striker first; after a wicket there is one slot for the next
    // man.
    picks.assign(IsOpeningPair() ? BATSMAN_SELECTION_COUNT : 1, std::nullopt);
    AutoSelectBatsman();
}

void BatsmanSelector::AutoSelectBatsman() {
    auto pick = picks.begin();
    for (int index = 0; index < std::ssize(items) && pick != picks.end(); ++index) {
        // An opening pair takes rows 0 and 1 whatever their flags. Otherwise, with row 0 out and
        // row 1 batting, row 2 is picked; if nobody is waiting, the slot stays empty and OnOK does
        // nothing.
        if (IsOpeningPair() || items[index].IsWaiting()) *pick++ = index;
    }
}

void BatsmanSelector::Show(bool enable) {
    if (enable && scene.matchManager->IsMultiplayerMode()) return OnOK();
    SetActive(enable);
    if (!enable) return;
    for (int index = 0; index < std::ssize(items); ++index) {
        if (!items[index].item) AddItem(index);
    }
    Refresh();
}

void BatsmanSelector::AddItem(int index) {
    const Player& player = items[index].profile;
    const Ref<Node> row = items[index].item = Clone(item);
    row->name = fmt::format("batsman{}", index);
    row->Find<Text>("name")->SetLiteral(player.name + (player.isCaptain ? " (C)" : ""));
    row->Find<Text>("style")->SetLiteral(ToUpper(Trim(player.battingStyle)) + "- HANDED BATSMAN");
    items[index].SetSkillLevel(player.battingSkill);
    if (!player.skillSprite.empty()) row->Find<Image>("role")->SetPicture(player.skillSprite);
    row->Require<Button>()->clicked.Add(this, [this, index] { ItemSelected(index); });
}

/// An opener is dropped with a tap, and the next tap fills his place. A new batsman is simply replaced.
void BatsmanSelector::ItemSelected(int index) {
    if (!IsOpeningPair()) {
        picks.front() = index;
    } else if (const auto own = std::ranges::find(picks, index); own != picks.end()) {
        // The slot is emptied, not erased, so the partner keeps his role: drop the striker from
        // {0, 1}, tap row 4, and the picks become {4, 1}.
        own->reset();
    } else if (const auto open = std::ranges::find(picks, std::optional<int>()); open != picks.end()) {
        *open = index;
    }
    Refresh();
}

bool BatsmanSelector::IsComplete() const {
    // The empty check matters because all_of is true for an empty list, and OnOK would then read a
    // first pick that is not there.
    return !picks.empty() && std::ranges::all_of(picks, &std::optional<int>::has_value);
}

/// A full pair locks the rest of the list until one of them is dropped.
void BatsmanSelector::Refresh() {
    for (int index = 0; const BatsmanSelectorItem& row : items) {
        // An empty slot equals no index, so a dropped opener's slot matches no row.
        const auto pick = std::ranges::find(picks, index++);
        const bool isPicked = pick != picks.end();
        const std::string_view caption = row.disabled                  ? "OUT"
                                         : isPicked && IsOpeningPair() ? OPENERS[pick - picks.begin()]
                                                                       : "";
        row.item->Find<Text>("info")->Set(std::string(caption));
        row.item->Find("selected")->SetActive(isPicked);
        row.item->Find("disabledImg")->SetActive(row.disabled);
        row.item->Find("grayOutImg")->SetActive(row.grayOut);
        row.item->Require<Button>()->interactable = mayChange && isPicked;
    }
    // Must follow the loop, which has just switched off every unpicked row; only the waiting ones
    // can be switched on again here.
    EnableUnToggledItems(mayChange && !(IsOpeningPair() && IsComplete()));
    okButton->interactable = IsComplete();
}

void BatsmanSelector::EnableUnToggledItems(bool enable) {
    for (int index = 0; index < std::ssize(items); ++index) {
        const BatsmanSelectorItem& row = items[index];
        if (row.item && row.IsWaiting() && !IsPicked(index))
            row.item->Require<Button>()->interactable = enable;
    }
}

void BatsmanSelector::OnOK() {
    if (!IsComplete()) return;
    MiscManager::PlayButtonClickSound();
    SetActive(false);
    // Both profiles are passed on as copies, so they stay valid even if the call refills the rows.
    const Player first = items[*picks.front()].profile;
    if (IsOpeningPair()) {
        scene.battingController->BatsmenSelected(first, Player(items[*picks.back()].profile));
    } else {
        scene.battingController->NewBatsmanSelected(first);
    }
}

}  // namespace game

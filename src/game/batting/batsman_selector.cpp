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

void BatsmanSelector::OnBind() {
    OnClick("ok", &BatsmanSelector::OnOK);
}

void BatsmanSelector::InitializeBatsmenSelectionScreen(const Score::Team& team, bool enableManualSelection,
                                                       bool enableSelection) {
    for (const Row& row : std::exchange(rows, {})) {
        if (row.item) row.item->Destroy();
    }
    flag->SetActive(!team.team.flag.empty());
    if (flag->IsActiveSelf()) flag->SetPicture(team.team.flag);
    country->SetLiteral(team.team.country);
    mayChange = enableManualSelection && enableSelection;

    for (const Player& player : team.team.players) {
        const Score::BatsmanScore& line = team.batsmenScore.at(player.id);
        rows.push_back({player, line.isOut, line.isPlaying && !line.isOut});
    }
    picks.assign(std::ranges::any_of(rows, &Row::isOut) ? 1 : 2, std::nullopt);
    auto pick = picks.begin();
    for (int index = 0; index < std::ssize(rows) && pick != picks.end(); ++index) {
        if (IsOpeningPair() || rows[index].IsWaiting()) *pick++ = index;
    }
}

void BatsmanSelector::Show(bool enable) {
    if (enable && scene.matchManager->IsMultiplayerMode()) return OnOK();
    SetActive(enable);
    if (!enable) return;
    for (int index = 0; index < std::ssize(rows); ++index) {
        if (!rows[index].item) AddItem(index);
    }
    Refresh();
}

void BatsmanSelector::AddItem(int index) {
    const Player& player = rows[index].profile;
    const Ref<Node> row = rows[index].item = Clone(item);
    row->name = fmt::format("batsman{}", index);
    row->Find<Text>("name")->SetLiteral(player.name + (player.isCaptain ? " (C)" : ""));
    row->Find<Text>("style")->SetLiteral(ToUpper(Trim(player.battingStyle)) + "- HANDED BATSMAN");
    row->Find<Image>("skill")->fill = player.battingSkill / 100;
    if (!player.skillSprite.empty()) row->Find<Image>("role")->SetPicture(player.skillSprite);
    row->Require<Button>()->clicked.Add(this, [this, index] { ItemSelected(index); });
}

/// An opener is dropped with a tap, and the next tap fills his place. A new batsman is simply replaced.
void BatsmanSelector::ItemSelected(int index) {
    if (!IsOpeningPair()) {
        picks.front() = index;
    } else if (const auto own = std::ranges::find(picks, index); own != picks.end()) {
        own->reset();
    } else if (const auto open = std::ranges::find(picks, std::optional<int>()); open != picks.end()) {
        *open = index;
    }
    Refresh();
}

bool BatsmanSelector::IsComplete() const {
    return !picks.empty() && std::ranges::all_of(picks, &std::optional<int>::has_value);
}

void BatsmanSelector::Refresh() {
    for (int index = 0; const Row& row : rows) {
        const auto pick = std::ranges::find(picks, index++);
        const bool isPicked = pick != picks.end();
        const std::string_view caption = row.isOut                     ? "OUT"
                                         : isPicked && IsOpeningPair() ? OPENERS[pick - picks.begin()]
                                                                       : "";
        row.item->Find<Text>("info")->Set(std::string(caption));
        row.item->Find("selected")->SetActive(isPicked);
        row.item->Require<Button>()->interactable = mayChange && (isPicked || row.IsWaiting());
    }
    okButton->interactable = IsComplete();
}

void BatsmanSelector::OnOK() {
    if (!IsComplete()) return;
    MiscManager::PlayButtonClickSound();
    SetActive(false);
    const Player first = rows[*picks.front()].profile;
    if (IsOpeningPair()) {
        scene.battingController->BatsmenSelected(first, Player(rows[*picks.back()].profile));
    } else {
        scene.battingController->NewBatsmanSelected(first);
    }
}

}  // namespace game

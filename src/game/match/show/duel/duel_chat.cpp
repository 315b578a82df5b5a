/*
 * Shows chat bubbles for both duellists and sends the user's picks to the other device. A tapped
 * message appears at once on the user's side, goes out over the relay, and may draw an answer from
 * the computer opponent. Messages from a human arrive in OnRemoteCall, those of the computer
 * through a delayed call, and both end in ShowBubble. Follow must have supplied the score before
 * the computer is asked for anything.
 */
#include "game/match/show/duel/duel_chat.h"

#include "engine/ui/layout.h"
#include "game/match/show/ambience/sprite_anim.h"
#include "game/match/show/audio/menu_audio_manager.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/records/online/dice.h"

namespace game {
namespace {

using services::TheRelay;

constexpr float EMOJI_SHOWTIME = 5;
constexpr int MATCHES_BEFORE_COMPUTER_CHATS = 3;

constexpr const char* SHOW_EMOJI = "ShowEmoji";
constexpr const char* SHOW_EMOJI_TEXT = "ShowEmojiText";
constexpr const char* SHOW_EMOJI_TEXT_NEW = "ShowEmojiTextNew";

Ref<Node> BubbleFor(Node& side, EMOJI_VALUES id) {
    return side.Find(IsPicture(id) ? "picture" : "speech");
}

}  // namespace

REGISTER_CONTROLLER(DuelChat);

void DuelChat::OnBind() {
    OnClick("open", &DuelChat::OpenEmojiPanel);
    OnClick("panel/close", &DuelChat::CloseEmojiPanel);
    categories->selected.Add(this, [this](int tab) { ShowOnly(lists, tab); });

    // Ids are dealt out in layout order, so the buttons of each list must stand in the order of
    // the enum: the third text button sends 103. The handler copies its message, as id moves on.
    const auto bindAll = [this](std::string_view list, EMOJI_VALUES first) {
        for (int id = static_cast<int>(first);
             const Ref<Button>& button : node->Find(list)->GetAllInChildren<Button>()) {
            const auto message = static_cast<EMOJI_VALUES>(id++);
            if (IsText(message)) button->SetLabel(TextOf(message));
            button->clicked.Add(this, [this, message] { OnEmojiSelected(message); });
        }
    };
    bindAll("pictures", EMOJI_VALUES::EMOJI_PUZZLED);
    bindAll("texts", EMOJI_VALUES::NiceMatch);

    TheRelay().remoteCalled.Add(this, &DuelChat::OnRemoteCall);
    if (!IsAgainstHuman() && UserDeckManager::Instance->TotalMatches >= MATCHES_BEFORE_COMPUTER_CHATS) {
        computer.emplace(ComputerChat::DrawPersonality());
    }
}

void DuelChat::OpenEmojiPanel() {
    scene.soundManager->PlayButtonSound();
    PanelEmoji->SetActive(true);
    PanelEmoji->SetOpen(true);
}

void DuelChat::CloseEmojiPanel() {
    // ShowResult calls this whether or not the panel is open; without the check a closed panel
    // would still make the button sound.
    if (!PanelEmoji->IsActive() || !PanelEmoji->IsOpen()) return;
    scene.soundManager->PlayButtonSound();
    PanelEmoji->CloseAndHide();
}

void DuelChat::OnEmojiSelected(EMOJI_VALUES id) {
    ShowBubble(*playerBubbles, id);
    TheRelay().CallAll(IsPicture(id) ? SHOW_EMOJI : SHOW_EMOJI_TEXT_NEW, {static_cast<int>(id)});
    CloseEmojiPanel();
    if (computer) ScheduleComputerMessage(computer->AiResponseForPlayerEmojiInput(id, *score));
}

void DuelChat::OnRemoteCall(const services::RemoteCall& call) {
    // The user's own message comes back here too, and is showing already.
    if (call.sender == TheRelay().LocalPlayer().id) return;
    // A missing number becomes 0, which is neither picture nor text, so such a call shows nothing.
    const auto id = static_cast<EMOJI_VALUES>(call.Argument(0).number.value_or(0));
    const bool isTextCall = call.name == SHOW_EMOJI_TEXT || call.name == SHOW_EMOJI_TEXT_NEW;
    if ((call.name == SHOW_EMOJI && IsPicture(id)) || (isTextCall && IsText(id)))
        ShowBubble(*opponentBubbles, id);
}

void DuelChat::ShowBubble(Node& side, EMOJI_VALUES id) {
    for (const Ref<Node>& other : side.Children()) other->SetActive(false);
    const Ref<Node> bubble = BubbleFor(side, id);
    if (IsPicture(id)) {
        bubble->GetInChildren<SpriteAnim>()->SetSprites(static_cast<int>(id));
    } else {
        bubble->Find<Text>("label")->Set(TextOf(id));
        MenuAudioManager::Instance->PlayPanelOpenSound();
    }
    bubble->SetActive(true);
    Invoke("CloseEmoji", EMOJI_SHOWTIME, [bubble] { bubble->SetActive(false); });
}

void DuelChat::OnComputerBall() {
    if (computer) ScheduleComputerMessage(computer->EmojiLogicForAI(*score));
}

void DuelChat::ScheduleComputerMessage(std::optional<EMOJI_VALUES> message) {
    if (!message) return;
    const float thinking = RandomFloat(1, 3);
    const float typing = static_cast<float>(Between(1, 2));
    // The state is checked again when the wait is over: SilenceComputer may have dropped the
    // computer meanwhile, and if a bubble of the same kind is still up, the new message is lost. A
    // wait of 2.4 plus 1 makes 3.4 seconds.
    Invoke("AIIndexDecider", thinking + typing, [this, id = *message] {
        if (computer && !BubbleFor(*opponentBubbles, id)->IsActiveSelf()) ShowBubble(*opponentBubbles, id);
    });
}

}  // namespace game

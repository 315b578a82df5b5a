// Quick messages between the duellists, in play and on the result page: six pictures and twenty texts.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/duel/computer_chat.h"
#include "services/relay.h"

namespace game {

class DuelChat final : public Component {
public:
    /// The score that the computer talks about; it outlives this.
    void Follow(const DuelScore& liveScore) { score = &liveScore; }

    void OnComputerBall();
    /// A computer opponent who has said that he must go says no more.
    void SilenceComputer() { computer.reset(); }
    void CloseEmojiPanel();

private:
    void OnBind() override;
    void OpenEmojiPanel();
    void OnEmojiSelected(EMOJI_VALUES id);
    void OnRemoteCall(const services::RemoteCall& call);
    void ShowBubble(Node& side, EMOJI_VALUES id);
    void ScheduleComputerMessage(std::optional<EMOJI_VALUES> message);

    const MatchShow& scene = CurrentShow();
    Bound<Transition> PanelEmoji{"panel"};
    Bound<ToggleGroup> categories{"panel/tabs"};
    BoundList<Node> lists{"panel/lists"};
    Bound<Node> playerBubbles{"player"}, opponentBubbles{"opponent"};

    const DuelScore* score = nullptr;
    /// None against a human, and in the user's first matches.
    std::optional<ComputerChat> computer;
};

}  // namespace game

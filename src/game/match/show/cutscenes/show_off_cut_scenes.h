// A batsman's fifty or hundred, with the card of his innings and the dugout cheering; and the bowler's
// moment, seen in the striker's reaction to his dismissal.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/match/play/scoring/score.h"
#include "game/match/show/core/match_show.h"

namespace game {

class BatsmanShowOffCutScene final : public Component {
public:
    enum class Century { Half, Full };
    using BATSMAN_SHOW_OFF_FINISH_CALLBACK = std::function<void()>;
    static constexpr float HALFCEN_SHOW_TIME = 8.0f;
    static constexpr float FULCEN_SHOW_TIME = 9.0f;
    static constexpr float LONG_FULCEN_SHOW_TIME = 15.0f;
    static constexpr float CAREER_FULCEN_SHOW_TIME = 6.0f;
    /// The card of a hundred shows for the last of its time.
    static constexpr float CARD_TIME = 5.0f;
    static constexpr float DUGOUT_TIME = 4.0f;

    /// With its card, hidden.
    static Ref<BatsmanShowOffCutScene> Create(Ref<Node> parent);

    /// A value that is neither century starts nothing and calls no one.
    void StartBatsmanShowOffScene(int century, const std::string& flagSprite,
                                  const Score::BatsmanScore& batsmanScoreCard,
                                  BATSMAN_SHOW_OFF_FINISH_CALLBACK callback);
    bool IsCardShown() const { return uiHolder->IsActiveSelf(); }
    /// Until it has ended or been skipped.
    bool IsShowing() const { return running.IsRunning() && celebration.callback; }
    /// Ends a running celebration at once, with its closing steps, and calls its caller back.
    void Skip();

private:
    Routine Fifty(Score::BatsmanScore card, std::string flag, BATSMAN_SHOW_OFF_FINISH_CALLBACK callback);
    Routine Hundred(Score::BatsmanScore card, std::string flag, BATSMAN_SHOW_OFF_FINISH_CALLBACK callback);
    Routine Dugout();
    Routine CallNextFrame(BATSMAN_SHOW_OFF_FINISH_CALLBACK callback);
    void FillCard(const Score::BatsmanScore& card, const std::string& flag);

    /// Its closing steps, shared by the end of its time and a skip.
    void End(const Score::BatsmanScore& card, bool hundred);

    const MatchShow& scene = CurrentShow();
    Ref<Node> uiHolder;
    RoutineHandle running;
    struct Celebration {
        Score::BatsmanScore card;
        bool hundred = false;
        BATSMAN_SHOW_OFF_FINISH_CALLBACK callback;
    } celebration;
};

class BowlerShowOffCutScene final : public Component {
public:
    using BOWLER_SHOW_OFF_FINISH_CALLBACK = std::function<void()>;
    static constexpr float SHOW_TIME = 2.5f;

    void StartBowlerShowOffScene(BOWLER_SHOW_OFF_FINISH_CALLBACK callback);

private:
    Routine ShowOff(BOWLER_SHOW_OFF_FINISH_CALLBACK callback);

    const MatchShow& scene = CurrentShow();
    RoutineHandle running;
};

}  // namespace game

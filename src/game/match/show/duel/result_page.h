// The page that ends a duel: it books the match, counts the pot over to the winner, and offers the ways off.
#pragma once

#include "game/match/play/duel/match_booking.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/duel/coin_collect_effect.h"
#include "game/match/show/duel/rematch.h"
#include "game/match/show/duel/result_offers.h"

namespace game {

class ResultPage final : public Component {
public:
    void Show(const DuelResult& result);
    /// The rating pop-up first, then the cash store and the coin pages; false when none was open.
    bool ClosePopUps() { return offers->OnBackKey(); }
    /// Leaves by the way home that the page shows, as its button does.
    void OnBackKey();
    /// Back to the offline set-up screens of the stored format. No button leads there.
    void LoadMPHome();

    /// A computer opponent has said that he cannot play on.
    Event<> computerLeft;

private:
    void OnBind() override;
    void ShowSide(Node& side, const DuelInnings& innings, int trophies, bool won);
    void BringFiguresOn();
    Routine Settle();
    Routine Sparkle();
    void UpdateScoreAndUI();
    void EnableHomeButton();

    bool CanPayFee();
    void Leave();
    void LoadHome();
    void LoadMPConnectionpage();

    const MatchShow& scene = CurrentShow();
    Bound<Node> player{"player"}, opponent{"opponent"}, obj_NoKitsSlot{"player/noSlot"};
    Bound<Node> connectionLostDescription{"opponentLeft"}, obj_ParticleEffect{"sparkle"};
    Bound<Image> banner{"banner"};
    Bound<Text> res_Overs{"overs"}, res_CoinsWon{"pot/amount"};
    Bound<CoinCollectEffect> collectEffect{"coinFlight"};
    Bound<Node> btn_RematchButton{"buttons/rematch"}, btn_PlayAgain{"buttons/playAgain"},
        btn_HomeButton{"buttons/home"};
    Bound<Node> btn_HomeButtonTournament{"buttons/tournamentHome"}, obj_HomeButtonFtue{"buttons/firstHome"};

    Ref<Rematch> rematch;
    Ref<ResultOffers> offers;
    DuelResult result;
    /// Entered from a live room; the offline road's quick match has no pot, bag, rematch or live record.
    bool live = true;
};

}  // namespace game

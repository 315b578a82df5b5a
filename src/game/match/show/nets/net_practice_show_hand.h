// Answers what the rules of the nets ask of the show: the picker, the pause menu and the banner, the main
// camera for each role, and the close-up of the bowler with its frame.
#pragma once

#include "game/match/play/nets/net_practice_show_parts.h"
#include "game/match/show/nets/net_practice_show.h"

namespace game {

class NetPracticeShowHand final : public Component,
                                  public NetPracticeScreens,
                                  public NetPracticeCameras,
                                  public BowlerCloseUp {
public:
    NetPracticeShowHand(Ref<BowlerFocusCam> bowlerFocusCam, Ref<Node> focusFrame)
        : bowlerFocusCam(bowlerFocusCam), focusFrame(focusFrame) {}

    void ShowSelector(NetPracticeChoice::SELECT_PLAYERS onChosen) override;
    void EnablePauseMenu(bool enable) override;
    bool IsPaused() const override;
    void Back() override;
    void ShowResult(std::string_view text) override;

    void PlaceMainCamera(bool behindBatsman) override;

    void Enable(bool enable) override;

private:
    const NetPracticeShow& nets = CurrentNetsShow();
    Ref<BowlerFocusCam> bowlerFocusCam;
    Ref<Node> focusFrame;
};

}  // namespace game

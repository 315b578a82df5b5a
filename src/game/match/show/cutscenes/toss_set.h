// The middle of the ground at the toss: the two captains, the coin, the presenter with his microphone and the
// match referee, each with a shadow under him, and a camera of its own. Both toss scenes stage their toss on
// it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/match/show/core/match_show.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Dolly;
class Figure;

/// What the two captains wear at the toss beside their kit.
struct TossAccessories {
    bool playerCap = false;
    bool playerHat = false;
    bool playerGlasses = false;
    bool playerWristBand = false;
    bool oppoCap = false;
    bool oppoHat = false;
    bool oppoGlasses = false;
    bool oppoWristBand = false;

    bool operator==(const TossAccessories&) const = default;
};

/// By the stored match time and three draws from 0 to 9. A street, school or club side wears none.
TossAccessories ChooseTossAccessories(const std::string& userTeamType, int matchTime, int capDraw,
                                      int oppoBandDraw, int playerBandDraw);

/// The picture of the shadows under the people of the toss: a star under lights, a dot by day.
const char* TossShadowPicture(int matchTime);

/// A side's kit at the toss. The older scene knows only one-day, league and test kits and gives an empty
/// path for any other side.
std::string TossCostume(const std::string& teamType, const std::string& teamId, bool olderScene);

/// The umpire's clothes on the match referee: whites for a test.
std::string TossRefereeCostume(int matchFormat);

class TossSet final : public Component {
public:
    static constexpr const char* idleAnimationStr = "idle";
    static constexpr const char* tossCoinAnimationStr = "toss_coin";
    static constexpr const char* showCoinAnimationStr = "toss_show_coin";
    static constexpr const char* handShakeAnimationStr = "hand_shake";
    static constexpr const char* winAnimationStr = "toss_won";
    static constexpr const char* loseAnimationStr = "toss_lost";
    static constexpr const char* presenterAnimationStr = "toss_presenter";
    /// From the flick to the coin's landing, where it spins on its rim until the face it shows is known.
    static constexpr float COIN_FLIGHT_TIME = 1.3f;
    static constexpr Vec3 COIN_SPOT{0.6f, 0, 1.8f};

    enum class CameraPart { One = 1, Two, Three, Four };
    enum class CoinState { InHand, Flying, Spinning, Landed };

    static Ref<TossSet> Create(Ref<Node> parent);

    /// Shows the set and its camera. Until it hides again the players and the umpires are out of sight,
    /// though they go on as before, and the match's cameras are off.
    void Show(bool show);
    bool Shown() const { return shown; }

    /// Each side's kit and its captain's face; the referee's clothes for the older scene.
    void Dress(bool olderScene);
    void WearAccessories(const TossAccessories& wear);
    void SetShadows(int matchTime);
    /// The older scene's third move is on the captains' handshake, the newer one's on the coin.
    void PlayCamera(CameraPart part, bool olderScene = false);
    const std::string& CameraPlaying() const { return cameraPlaying; }

    /// Everyone idles; the opponent's captain holds the coin up on his palm.
    void ShowCoinInHand();
    /// He flicks it up, and it spins down to the grass.
    void FlipCoin();
    /// Which face the coin shows when it comes to rest; it does not settle before it is told.
    void LandCoin(bool heads);
    /// The winner's joy and the loser's long face.
    void ShowWinner(bool userWon);
    void HandShake();

    CoinState GetCoinState() const { return coinState; }
    bool CoinShowsHeads() const;
    Vec3 CoinPosition() const;

    Ref<Figure> playerCaptain;
    Ref<Figure> opponentCaptain;
    Ref<Figure> presenter;
    Ref<Figure> referee;
    Ref<Node> playerCaptainHat, playerCaptainCap, playerCaptainGlasses, playerCaptainWristBand;
    Ref<Node> oppoCaptainHat, oppoCaptainCap, oppoCaptainGlasses, oppoCaptainWristBand;
    Ref<engine::SpriteRenderer> matPlayerCapShadow, matOppCapShadow, matMicShadow, matTossRefShadow;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Build();
    /// The eight accessories, in the order of TossAccessories.
    std::vector<Ref<Node>> Accessories() const;

    const MatchShow& scene = CurrentShow();
    Ref<Node> spot;
    Ref<Node> coinSpot;
    Ref<Node> coin;
    Ref<Node> microphone;
    Ref<Node> cameraRig;
    Ref<Dolly> camAnimation;
    std::string cameraPlaying;
    bool shown = false;
    /// Who the set hid from view, and the match's cameras that it turned off.
    std::vector<Ref<Figure>> hiddenFigures;
    std::vector<Ref<engine::Camera>> stoppedCameras;

    CoinState coinState = CoinState::InHand;
    bool landsHeads = true;
    bool faceKnown = false;
    float coinYaw = 0;
    float flightTime = 0;
    float flickDelay = 0;
    Vec3 launchPoint{0};
    float spin = 0;
};

}  // namespace game

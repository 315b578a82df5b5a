// The edge review. The fielders appeal as for any review; then the third umpire's close-up: the ground is
// cleared but for the keeper, a copy of the striker in his side's kit plays the same shot again beside the
// sound graph of the edge, and after 13.5 s the ground comes back. Each review makes its own copy.
#pragma once

#include <functional>
#include <string>

#include "engine/render/light.h"
#include "engine/scene/component.h"
#include "game/match/show/core/match_show.h"

namespace game {

class Batsman;
class DRSCutScene;
class Figure;
class LookAtX;
class LookAtY;
class MatchCamera;
struct Player;

/// Dresses the copy of the striker.
class UltraEdgeBatsman final : public Component {
public:
    /// What the shirt's name and number do for a team type.
    enum class ShirtTexts { Unchanged, MirroredForLeftHand, Hidden };
    struct CostumeRule {
        std::string folder;
        std::string textureName;
        ShirtTexts texts;
    };
    /// By team type and batting hand; a type of no known side has no folder and no texture.
    static const CostumeRule& RuleFor(std::string_view teamType, bool leftHanded);
    /// "costumes/odi/IND/gencostume_lh"; "IND/" for a team type of no known side.
    static std::string CostumePath(std::string_view teamType, std::string_view teamId, bool leftHanded);

    explicit UltraEdgeBatsman(Ref<Figure> figure);

    void SetPlayer(const Player& profile);
    void SetCostume(std::string_view teamType, std::string_view teamId);
    void SetFaceTexture(const Player& profile);
    void SetNameAndJerseyNum(const Player& profile);
    /// The name and number read properly on the mirrored copy.
    void SetLeftHandedJTextsScale();
    void SetDefaultJTextsScale();
    void HideJerseyNameAndNumber();
    void SetProps(const Batsman& striker);
    void SetBallTexture(TexturePtr texture);

    bool IsLeftHand = false;
    Ref<Figure> figure;
    /// The name and the number are painted on the one patch on the shirt's back.
    Ref<Node> JerseyName;
    Ref<Node> JerseyNum;
    Ref<Node> ballObject;

private:
    bool textsHidden = false;
};

/// Plays a shot at the speed the slider gives. Nothing of the match starts it; the slider is on the set.
class UltraEdgeController final : public Component {
public:
    Ref<Animator> BatsmanAnimator;
    std::string shotAnimStr;
    Ref<Slider> pbtimeScale;
    float timeScale = 1;

    void Init();
    void ChangeTimeScale();
    /// One frame forward and one back, on the clip player it has, if any.
    void ToggleSpeed();

private:
    void OnUpdate() override { ToggleSpeed(); }
};

class UltraEdgeCutScene final : public Component {
public:
    using APPEAL_CALLBACK = std::function<void()>;
    static constexpr float APPEAL_CALLBACK_INVOKE_TIME = 2.0f;
    static constexpr float THIRDUMPIRE_CALLBACK_INVOKE_TIME = 13.5f;
    /// The copy plays the shot this much slower than the striker did.
    static constexpr float CLOSE_UP_SHOT_SPEED = 0.35f;
    static constexpr float SPEED_MIN = 0.1f, SPEED_MAX = 1;

    static Ref<UltraEdgeCutScene> Create(Ref<Node> parent);

    // The appeal, as for any review.
    void StartScene();
    void BatsmenDRS();
    void FieldersDRS();
    void BatsmenDRSAppeal(APPEAL_CALLBACK callback);
    void FieldersDRSAppeal(APPEAL_CALLBACK callback);
    void StopScene();
    static Vec3 GroundLocation(Vec3 location) { return {location.x, -1, location.z}; }

    /// The close-up of that shot, with the graph of the third umpire's decision. It calls no one when done.
    void CheckShot(bool isThirdUmpireDecisionOut, const Player& profile, std::string animationName);
    void ShowSnickOut();
    void ShowSnickNotOut();
    void ShowLeftFocusCam();
    void ShowRightFocusCam();

    bool IsChecking() const { return startChecking; }
    Ref<UltraEdgeBatsman> Copy() const { return UEBatsman; }
    Ref<Node> Contents() const { return ultraEdgeContents; }
    /// The panel of the graphs, and each graph.
    Ref<Node> Graph() const { return snicko; }
    Ref<Node> OutGraph() const { return outSnicko; }
    Ref<Node> NotOutGraph() const { return notoutSnicko; }
    Ref<MatchCamera> LeftFocusCam() const { return leftFocusCam; }
    Ref<MatchCamera> RightFocusCam() const { return rightFocusCam; }
    Ref<Slider> SpeedSlider() const { return speedController->pbtimeScale; }

private:
    void OnUpdate() override;
    void PrepareSceneForUltraEdge(bool isLeftHand);
    void PrepareSceneForGamePlay();
    void ReturnCallBack();
    void MoveBall();

    const MatchShow& scene = CurrentShow();
    Ref<DRSCutScene> appeal;
    Ref<Node> ultraEdgeContents;
    Ref<Node> ui;
    Ref<MatchCamera> leftFocusCam;
    Ref<MatchCamera> rightFocusCam;
    Ref<Light> keyLight;
    Ref<LookAtY> keeperWatch;
    Ref<Node> snicko;
    Ref<Node> outSnicko;
    Ref<Node> notoutSnicko;
    Ref<UltraEdgeController> speedController;

    Ref<UltraEdgeBatsman> UEBatsman;
    Ref<Animator> anim;
    std::string shotAnimName;
    bool isOut = false;
    bool startChecking = false;
    bool graphShown = false;
    bool speedChosen = false;
    /// Where the copy stood when its shot began, for the ball's flight past the bat.
    Vec3 copyPosition{0};
    Quat copyRotation = NO_ROTATION;
    Vec3 copyScale{1};
    Quat keeperRotation = NO_ROTATION;
};

}  // namespace game

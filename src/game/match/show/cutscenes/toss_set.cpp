/*
 * Builds the toss stage once and keeps it hidden until a scene shows it. Showing it hides the
 * match's visible figures and stops its running cameras, and remembers them so that hiding the set
 * brings back just those. The coin goes from the hand through the flight and the spin on its rim
 * to rest: OnUpdate keeps the clocks, and OnLateUpdate places the coin and moves it on after the
 * launch. FlipCoin has to come before LandCoin, because it forgets the known face. The staging and
 * the camera moves come from two tables that are read on first use.
 */
#include "game/match/show/cutscenes/toss_set.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/host/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "game/match/play/core/world.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/officials/umpire.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/camera_move.h"
#include "game/match/show/core/staging_table.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"

namespace game {
namespace {

// Over the 1.3 seconds of flight this makes 3120 degrees, a little under nine turns.
constexpr float COIN_SPIN = 2400;  // degrees a second
constexpr float COIN_SETTLE_TIME = 0.45f;
/// The shortest spin on the rim before it falls flat.
constexpr float COIN_RIM_TIME = 0.3f;
// This bound is exclusive and the next one inclusive, yet both split the ten draws in half: 0 to 4
// passes and 5 to 9 does not.
constexpr int CAP_DRAW_BELOW = 5;
constexpr int BAND_DRAW_UP_TO = 4;
// The sign is turned so that the flight formula can subtract the pull.
constexpr float GRAVITY = -world::GRAVITY.y;

/// Where the toss stands its people and how it films them.
struct Staging {
    Vec3 playerCaptainAt{0}, opponentCaptainAt{0}, presenterAt{0}, refereeAt{0};
    float playerCaptainTurn = 0, opponentCaptainTurn = 0, presenterTurn = 0, refereeTurn = 0;
    float microphoneTilt = 0;
    float shadowSize = 0, shadowLift = 0;
    /// How far above the palm the coin lies, and when the flick comes in the show-coin clip.
    Vec3 coinOnPalm{0};
    float flickAt = 0;
    float coinRadius = 0, coinHalfThickness = 0;
    float fieldOfView = 0;
};

Staging ReadStaging(std::string_view text, std::string_view file) {
    StagingTable table(text, file);
    // Designated initialisers must keep the order in which Staging declares its fields, so a new
    // field needs the same place in both lists.
    const Staging staging{.playerCaptainAt = table.Triple("player captain at"),
                          .opponentCaptainAt = table.Triple("opponent captain at"),
                          .presenterAt = table.Triple("presenter at"),
                          .refereeAt = table.Triple("referee at"),
                          .playerCaptainTurn = table.Number("player captain turn"),
                          .opponentCaptainTurn = table.Number("opponent captain turn"),
                          .presenterTurn = table.Number("presenter turn"),
                          .refereeTurn = table.Number("referee turn"),
                          .microphoneTilt = table.Number("microphone tilt"),
                          .shadowSize = table.Number("shadow size"),
                          .shadowLift = table.Number("shadow lift"),
                          .coinOnPalm = table.Triple("coin on palm"),
                          .flickAt = table.Number("flick at"),
                          .coinRadius = table.Number("coin radius"),
                          .coinHalfThickness = table.Number("coin half thickness"),
                          .fieldOfView = table.Number("field of view")};
    table.Done();
    return staging;
}

const Staging& TheStaging() {
    // The table is read on the first call and kept for the rest of the program, so callers may
    // hold the reference.
    static const Staging staging = ReadTableOnce("tables/toss_staging.txt", ReadStaging);
    return staging;
}

// Takes the first clip of the named list; a list must therefore hold at least one. The lists are
// static, which keeps the returned reference valid while the dolly plays.
const CameraMove& Clip(const std::string& list) {
    static const auto lists = ReadTableOnce("tables/toss_cameras.txt", ReadCameraClips);
    return lists.at(list).front();
}

/// The camera's four moves about the middle of the set (the coin's spot for the newer scene's third), each
/// as long as the step that it films. The second watches the coin go up, and then follows it down.
const CameraMove& CameraClip(TossSet::CameraPart part, bool olderScene) {
    if (olderScene && part == TossSet::CameraPart::Three) return Clip("handShake");
    // The enum starts at 1 to match the table's names: part Two asks for "camAnimationPart2Str".
    return Clip(fmt::format("camAnimationPart{}Str", static_cast<int>(part)));
}

bool IsStreetSide(const std::string& type) {
    return type == "STREET" || type == "SCHOOL" || type == "CLUB";
}

/// A ground patch under someone's feet.
Ref<SpriteRenderer> ShadowUnder(Ref<Node> parent, const std::string& name, Vec3 at) {
    const Ref<Node> patch = parent->AddChild(name, at + Vec3(0, TheStaging().shadowLift, 0));
    // A quarter turn about x lays the upright sprite flat on the ground. It has no texture yet;
    // SetShadows gives it one.
    patch->SetLocalRotation(Euler(90, 0, 0));
    const Ref<SpriteRenderer> shadow = patch->Add<SpriteRenderer>(nullptr, Vec2(TheStaging().shadowSize));
    shadow->color = colors::WHITE;
    return shadow;
}

Ref<Figure> Stand(Ref<Node> parent, Figure::Outfit outfit, const std::string& name, Vec3 at, float yaw) {
    const Ref<Figure> figure = Figure::Create(parent, outfit, name);
    figure->node->SetLocalPosition(at);
    figure->node->SetLocalRotation(Euler(0, yaw, 0));
    // Without root motion the clips cannot carry a figure away from the place that the table gives
    // it.
    figure->animator->applyRootMotion = false;
    return figure;
}

void Play(const Ref<Figure>& figure, const char* clip) {
    // A figure without the clip goes on with what it was playing.
    if (figure->animator->HasClip(clip)) figure->animator->Play(clip);
}

}  // namespace

// Works from the draws alone, so the same arguments give the same result. By day, draws of 3, 2
// and 7 give the user's captain a cap and glasses and the opponent's a hat and a wristband. Each
// captain gets either a cap or a hat, not both.
TossAccessories ChooseTossAccessories(const std::string& userTeamType, int matchTime, int capDraw,
                                      int oppoBandDraw, int playerBandDraw) {
    TossAccessories wear;
    if (IsStreetSide(userTeamType)) return wear;
    const bool day = matchTime == GameData::TIME_DAY;
    // Away from day time both captains wear caps, the cap draw has no effect, and the glasses
    // below stay off because they follow the day flag.
    if (!day) {
        wear.playerCap = wear.oppoCap = true;
    } else if (capDraw < CAP_DRAW_BELOW) {
        wear.playerCap = wear.oppoHat = true;
    } else {
        wear.playerHat = wear.oppoCap = true;
    }
    if (oppoBandDraw <= BAND_DRAW_UP_TO) {
        wear.oppoWristBand = true;
        // A wristband on one captain goes with glasses on the other, so a low draw changes both of
        // them.
        wear.playerGlasses = day;
    }
    if (playerBandDraw <= BAND_DRAW_UP_TO) {
        wear.playerWristBand = true;
        wear.oppoGlasses = day;
    }
    return wear;
}

const char* TossShadowPicture(int matchTime) {
    using namespace GameData;
    const bool underLights =
        matchTime == TIME_NIGHT || matchTime == TIME_NIGHT_OVERCAST || matchTime == TIME_DUSK;
    return underLights ? "figures/shadow_star" : "figures/shadow";
}

// An empty result tells Dress to leave the captain's costume and face alone. The false passed to
// CostumeName asks for the right-handed texture, whichever hand the captain bats with.
std::string TossCostume(const std::string& teamType, const std::string& teamId, bool olderScene) {
    if (olderScene && teamType != "ODI" && teamType != "PLC" && teamType != "TEST") return {};
    return GameData::CostumeFolder(teamType) + teamId + "/" + GameData::CostumeName(teamType, false);
}

std::string TossRefereeCostume(int matchFormat) {
    return std::string(GameData::DIR_UMPIRE_COSTUMES) + (matchFormat == GameData::TEST ? "test" : "odi");
}

Ref<TossSet> TossSet::Create(Ref<Node> parent) {
    const Ref<Node> node = parent->AddChild("SceneToss");
    const Ref<TossSet> set = node->Add<TossSet>();
    // Everything is built before the node is switched off. The set then matches its initial shown
    // flag, so a first Show(false) has nothing to do.
    set->Build();
    node->SetActive(false);
    return set;
}

void TossSet::Build() {
    spot = node->AddChild("TossSpot");
    coinSpot = node->AddChild("CoinSpot", COIN_SPOT);

    const Staging& staging = TheStaging();
    playerCaptain = Stand(node, Figure::Outfit::Fielder, "PlayerCaptain", staging.playerCaptainAt,
                          staging.playerCaptainTurn);
    opponentCaptain = Stand(node, Figure::Outfit::Fielder, "OpponentCaptain", staging.opponentCaptainAt,
                            staging.opponentCaptainTurn);
    presenter = Stand(node, Figure::Outfit::Fielder, "Presenter", staging.presenterAt, staging.presenterTurn);
    referee = Stand(node, Figure::Outfit::Umpire, "MatchReferee", staging.refereeAt, staging.refereeTurn);
    presenter->WearCostume(std::string(GameData::DIR_TOSS_PC_COSTUMES) + "presenter");
    presenter->WearLooks(
        {.skinTone = "england", .hairStyle = "normal_hair2", .hairColour = "brown", .face = "presenter"});
    referee->WearLooks(
        {.skinTone = "aussie", .hairStyle = "tonsure1", .hairColour = "blonde", .face = "referee"});

    // The tuples hold the addresses of the members, so the assignments in the loop fill the set's
    // own fields and not copies.
    for (const auto& [captain, hat, cap, glasses, band] :
         {std::tuple{playerCaptain, &playerCaptainHat, &playerCaptainCap, &playerCaptainGlasses,
                     &playerCaptainWristBand},
          std::tuple{opponentCaptain, &oppoCaptainHat, &oppoCaptainCap, &oppoCaptainGlasses,
                     &oppoCaptainWristBand}}) {
        *hat = captain->AddAccessory("sun_hat");
        *cap = captain->AddAccessory("cap");
        *glasses = captain->AddAccessory("glasses");
        *band = captain->AddAccessory("wristband");
    }
    // Turns the new accessories off and uncovers the hair, so the captains start bare-headed until
    // a scene picks something.
    WearAccessories({});

    // The shadows are children of the set, not of the figures, and copy each position once. A
    // figure that is moved later leaves its shadow behind.
    matPlayerCapShadow = ShadowUnder(node, "PlayerCaptainShadow", playerCaptain->node->LocalPosition());
    matOppCapShadow = ShadowUnder(node, "OpponentCaptainShadow", opponentCaptain->node->LocalPosition());
    matMicShadow = ShadowUnder(node, "PresenterShadow", presenter->node->LocalPosition());
    matTossRefShadow = ShadowUnder(node, "RefereeShadow", referee->node->LocalPosition());
    SetShadows(GameData::TIME_DAY);

    coin = Instantiate("grounds/coin", node->AddChild("Coin"));
    microphone = Instantiate("grounds/microphone", node->AddChild("Microphone"));

    // The camera is a child of the node that carries the dolly, so the moves that PlayCamera
    // starts are kept apart from the camera's own settings.
    cameraRig = node->AddChild("TossCamera");
    camAnimation = cameraRig->Add<Dolly>();
    cameraRig->AddChild("Camera")->Add<Camera>()->fieldOfView = staging.fieldOfView;
}

std::vector<Ref<Node>> TossSet::Accessories() const {
    // This order is a contract with the worn list in WearAccessories, which is matched by index:
    // cap, hat, glasses and wristband, first for the user's captain and then for the opponent's.
    return {playerCaptainCap, playerCaptainHat, playerCaptainGlasses, playerCaptainWristBand,
            oppoCaptainCap,   oppoCaptainHat,   oppoCaptainGlasses,   oppoCaptainWristBand};
}

void TossSet::Show(bool show) {
    // A repeated call must not go on. A second Show(true) would look for figures and cameras again
    // while the first ones are still put away.
    if (show == shown) return;
    shown = show;
    node->SetActive(show);
    if (!show) {
        camAnimation->Stop();
        cameraPlaying.clear();
        // Only what this set hid comes back; a figure that was already out of sight before the
        // toss stays so. The references are tested because a figure or a camera may be gone by
        // now.
        for (const Ref<Figure>& figure : hiddenFigures)
            if (figure) figure->SetVisible(true);
        for (const Ref<Camera>& camera : stoppedCameras)
            if (camera) camera->SetEnabled(true);
        hiddenFigures.clear();
        stoppedCameras.clear();
        return;
    }
    std::vector<Ref<Node>> crew;
    // Each part of the match is optional here, so the set can also be shown in a scene without
    // sides or umpires.
    if (scene.battingController) crew.push_back(scene.battingController->node);
    if (scene.fielderController) crew.push_back(scene.fielderController->node);
    if (scene.bowlingController) crew.push_back(scene.bowlingController->node);
    for (const Ref<Umpire>& umpire : {scene.umpire, scene.legUmpire})
        if (umpire) crew.push_back(umpire->node);
    for (const Ref<Node>& root : crew) {
        for (const Ref<Figure>& figure : root->GetAllInChildren<Figure>()) {
            // Recording a figure that was hidden already would make it appear when the toss ends.
            if (!figure->IsVisible()) continue;
            figure->SetVisible(false);
            hiddenFigures.push_back(figure);
        }
    }
    // This return skips only the cameras, since the figures have been dealt with above. As with
    // the figures, a camera that is off already is not recorded.
    if (!scene.cameraManager) return;
    for (const Ref<Camera>& camera : scene.cameraManager->node->GetAllInChildren<Camera>()) {
        if (!camera->IsEnabled()) continue;
        camera->SetEnabled(false);
        stoppedCameras.push_back(camera);
    }
}

// Reads both sides from the preferences and their captains from the match manager, which has to
// exist by now. The costume goes on before the looks, and a captain whose costume is empty or
// cannot be worn keeps his former face too.
void TossSet::Dress(bool olderScene) {
    const XMLGamePlayers& teams = scene.matchManager->GetGamePlayer();
    const struct {
        Ref<Figure> figure;
        const char* typeKey;
        const char* idKey;
        Player captain;
    } SIDES[] = {
        {playerCaptain, "PREFS_LAST_SEL_PLAYER_TEAM_TYPE", GameData::PREFS_LAST_SEL_PLAYER_TEAM,
         teams.GetPlayerTeamCaptain()},
        {opponentCaptain, "PREFS_LAST_SEL_OPPONENT_TEAM_TYPE", GameData::PREFS_LAST_SEL_OPPONENT_TEAM,
         teams.GetOpponentTeamCaptain()},
    };
    for (const auto& side : SIDES) {
        const std::string type = Preferences::GetString(side.typeKey);
        side.figure->SetTeamType(type);
        const std::string costume = TossCostume(type, Preferences::GetString(side.idKey), olderScene);
        // The face goes only on a captain who is dressed as his side.
        if (!costume.empty() && side.figure->WearCostume(costume))
            side.figure->WearLooks(Looks::Of(side.captain));
    }
    // Only the older scene dresses the referee here. With no format stored, the choice falls back
    // to QUICK_MATCH.
    if (olderScene)
        referee->WearCostume(
            TossRefereeCostume(Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH)));
}

void TossSet::WearAccessories(const TossAccessories& wear) {
    const bool worn[] = {wear.playerCap, wear.playerHat, wear.playerGlasses, wear.playerWristBand,
                         wear.oppoCap,   wear.oppoHat,   wear.oppoGlasses,   wear.oppoWristBand};
    const std::vector<Ref<Node>> accessories = Accessories();
    for (size_t i = 0; i < accessories.size(); ++i)
        if (accessories[i]) accessories[i]->SetActive(worn[i]);
    // A cap and a hat both cover the hair; glasses and wristbands do not count.
    playerCaptain->CoverHair(wear.playerCap || wear.playerHat);
    opponentCaptain->CoverHair(wear.oppoCap || wear.oppoHat);
}

void TossSet::SetShadows(int matchTime) {
    // The picture is loaded once and shared by the four patches.
    const TexturePtr picture = Texture::Load(TossShadowPicture(matchTime));
    for (const Ref<SpriteRenderer>& shadow :
         {matPlayerCapShadow, matOppCapShadow, matMicShadow, matTossRefShadow})
        shadow->texture = picture;
}

// Starts one camera move and records its name for CameraPlaying. The second part has a follow-up:
// when its clip has run its length, the coinDown move starts by itself, while the recorded name
// stays that of part two.
void TossSet::PlayCamera(CameraPart part, bool olderScene) {
    static const char* NAMES[] = {"camAnimationPart1Str", "camAnimationPart2Str", "camAnimationPart3Str",
                                  "camAnimationPart4Str"};
    cameraPlaying = NAMES[static_cast<int>(part) - 1];
    const bool onTheCoin = part == CameraPart::Three && !olderScene;
    // A follow-up that is still waiting from part two would otherwise break into the move that
    // starts now.
    CancelInvoke("CoinDown");
    camAnimation->Play(CameraClip(part, olderScene), onTheCoin ? coinSpot : spot);
    if (part == CameraPart::Two)
        Invoke("CoinDown", CameraClip(part, olderScene).seconds,
               [this] { camAnimation->Play(Clip("coinDown"), spot); });
}

void TossSet::ShowCoinInHand() {
    coinState = CoinState::InHand;
    // A delay of zero means that no flick is due: OnUpdate counts only a delay above zero, so the
    // coin rests on the palm until FlipCoin.
    flickDelay = 0;
    for (const Ref<Figure>& figure : {playerCaptain, referee})
        Play(figure, figure == referee ? "umpire_idle" : idleAnimationStr);
    Play(opponentCaptain, tossCoinAnimationStr);
    Play(presenter, presenterAnimationStr);
}

void TossSet::FlipCoin() {
    Play(opponentCaptain, showCoinAnimationStr);
    // The coin stays in the hand until the clip reaches the flick. The table's time must be above
    // zero, or the countdown in OnUpdate would not start and the coin would not leave the palm.
    coinState = CoinState::InHand;
    flickDelay = TheStaging().flickAt;
    faceKnown = false;
}

void TossSet::LandCoin(bool heads) {
    // This may come while the coin is still in the air. The face is kept, and the coin uses it
    // once it has spent its shortest time on the rim.
    landsHeads = heads;
    faceKnown = true;
}

void TossSet::ShowWinner(bool userWon) {
    Play(userWon ? playerCaptain : opponentCaptain, winAnimationStr);
    Play(userWon ? opponentCaptain : playerCaptain, loseAnimationStr);
}

void TossSet::HandShake() {
    for (const Ref<Figure>& captain : {playerCaptain, opponentCaptain}) Play(captain, handShakeAnimationStr);
}

// The answer counts only once the coin has landed. On its rim it leans between 72 and 88 degrees,
// which leaves its up axis slightly above level whichever face is to come.
bool TossSet::CoinShowsHeads() const {
    return coin->Up().y > 0;
}

Vec3 TossSet::CoinPosition() const {
    return coin->Position();
}

void TossSet::OnUpdate() {
    if (coinState == CoinState::InHand && flickDelay > 0) {
        flickDelay -= Time::Delta();
        if (flickDelay > 0) return;
        coinState = CoinState::Flying;
        flightTime = 0;
        // The coin is still where the last late update laid it on the palm, so the flight starts
        // without a jump.
        launchPoint = coin->Position();
        // Leaving here keeps this frame's time out of the flight, which begins at exactly zero.
        return;
    }
    // One clock serves the flight, the rim and the settling; each change of state sets it back to
    // zero.
    if (coinState != CoinState::InHand) flightTime += Time::Delta();
}

void TossSet::OnLateUpdate() {
    // The coin and the microphone follow the hands once the clips have posed them.
    microphone->SetPosition(presenter->RightHand()->Position());
    const Staging& staging = TheStaging();
    microphone->SetRotation(presenter->node->Rotation() * Euler(staging.microphoneTilt, 0, 0));

    // The coin's centre lies half its thickness above the spot. The offset is added without the
    // set's rotation, so it agrees with coinSpot as long as the set is not turned.
    const Vec3 landing = node->Position() + COIN_SPOT + Vec3(0, staging.coinHalfThickness, 0);
    switch (coinState) {
        case CoinState::InHand:
            coin->SetPosition(opponentCaptain->RightHand()->Position() + staging.coinOnPalm);
            coin->SetRotation(opponentCaptain->node->Rotation());
            break;
        case CoinState::Flying: {
            // Up and down under gravity, from the palm to the spot in the flight's time.
            const float t = std::min(flightTime, COIN_FLIGHT_TIME);
            // The time is capped at the flight time, so a long frame ends exactly at the landing
            // point and not below it.
            const float share = t / COIN_FLIGHT_TIME;
            // The launch speed that brings the coin to the landing height just when the flight
            // time is up. With a pull of 9.8 and a landing 1 unit lower, it is (-1 + 8.281) / 1.3,
            // about 5.6.
            const float rise =
                (landing.y - launchPoint.y + 0.5f * GRAVITY * COIN_FLIGHT_TIME * COIN_FLIGHT_TIME) /
                COIN_FLIGHT_TIME;
            // The mix gives even travel across the ground; its height is then replaced by the
            // thrown curve.
            Vec3 at = glm::mix(launchPoint, landing, share);
            at.y = launchPoint.y + rise * t - 0.5f * GRAVITY * t * t;
            spin = std::fmod(COIN_SPIN * t, 360.0f);
            coin->SetPosition(at);
            coin->SetRotation(Euler(spin, 0, 0));
            if (flightTime >= COIN_FLIGHT_TIME) {
                coinState = CoinState::Spinning;
                flightTime = 0;
            }
            break;
        }
        case CoinState::Spinning: {
            // Up on its rim, wobbling round, until the face it falls on is known.
            const float tilt = 80 + 8 * std::sin(flightTime * 25);
            // The heading turns at 960 degrees a second. It is kept in a member because the
            // settling coin holds the last one.
            coinYaw = std::fmod(COIN_SPIN * 0.4f * flightTime, 360.0f);
            // A tilted disc touches the ground with its edge, so its centre rises by the radius
            // times the sine of the tilt: nearly the whole radius at 80 degrees, nothing when
            // flat.
            coin->SetPosition(landing + Vec3(0, staging.coinRadius * std::sin(glm::radians(tilt)), 0));
            coin->SetRotation(Euler(tilt, coinYaw, 0));
            // Both conditions are needed. A late LandCoin keeps the coin wobbling, and an early
            // one still leaves it its shortest time on the rim.
            if (flightTime >= COIN_RIM_TIME && faceKnown) {
                coinState = CoinState::Landed;
                flightTime = 0;
            }
            break;
        }
        case CoinState::Landed: {
            // It falls from its rim and rocks flat, that face up.
            const float left = std::max(0.0f, 1 - flightTime / COIN_SETTLE_TIME);
            // The lean shrinks with the square of the time left while a small rocking fades out
            // with it. Halfway, at 0.225 seconds, left is 0.5 and the tilt is 20 plus about 1.2
            // degrees.
            const float tilt = 80 * left * left + 6 * left * std::sin(flightTime * 40);
            // The rocking can take the tilt below zero, and the absolute value keeps the coin from
            // sinking into the ground then.
            coin->SetPosition(landing +
                              Vec3(0, staging.coinRadius * std::sin(glm::radians(std::abs(tilt))), 0));
            // For tails the tilt ends at 180 degrees, which turns the up axis down. The height
            // above still fits, because the sine of 180 less the tilt is the same.
            coin->SetRotation(Euler(landsHeads ? tilt : 180 - tilt, coinYaw, 0));
            break;
        }
    }
}

}  // namespace game

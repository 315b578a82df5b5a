/*
 * Stages the award ceremony after a match and, in a final, the cup, the bike ride and the dressing
 * room, as well as a separate cap presentation. PlanCeremony turns the format and the side into a
 * list of steps, each a camera list and a holding time, and the Ceremony routine plays them in
 * order, building the scenery of each step before its camera looks for it. Measurements, colours
 * and camera moves come from text tables read at first use. The stage, the cup and the camera hang
 * under one scene node that is hidden until a routine shows it.
 */
#include "game/match/show/cutscenes/presentation_ceremony_cut_scene.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "base/log.h"
#include "base/random.h"
#include "base/strings.h"
#include "engine/animation/animator.h"
#include "engine/host/preferences.h"
#include "engine/host/resources.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/officials/umpire.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/ambience/firework.h"
#include "game/match/show/ambience/mascot.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/camera_move.h"
#include "game/match/show/cameras/match_camera.h"
#include "game/match/show/core/staging_table.h"
#include "game/match/show/cutscenes/fielding_poses.h"
#include "game/match/show/cutscenes/players_exit_cut_scene.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"

namespace game {
namespace {

using Ceremony = PresentationCeremonyCutScene;

// Read on the first call and kept for the life of the program, as are the two tables below, so
// callers may hold references into it.
const std::map<std::string, std::vector<CameraMove>>& ClipLists() {
    static const auto lists = ReadTableOnce("tables/ceremony_cameras.txt", ReadCameraClips);
    return lists;
}

const CeremonyStaging& Staging() {
    static const CeremonyStaging staging = ReadTableOnce("tables/ceremony_staging.txt", ReadCeremonyStaging);
    return staging;
}

/// A flat solid piece of a prop.
struct SlabShape {
    // Place and turn are relative to the node the slab is hung on; the turn is in the angles that
    // Slab passes to Euler.
    Vec3 at{0};
    Vec3 turn{0};
    Vec2 size{0};
    Color colour;
};

/// What the ceremony builds the award winner's cap and hat, the cups, the bike and the dressing room of.
struct Props {
    SlabShape cap, hat;
    Vec3 cupAt{0};
    float cupGleam = 0;
    // Filled for each name in CUPS. BuildTrophy looks its colour up with at(), which throws for a
    // missing name.
    std::map<std::string, Color> cupColours;

    Vec3 bikeAt{0};
    // One wheel is built for each number, which is its z along the bike.
    std::vector<float> wheelEnds;
    Vec3 wheelTurn{0};
    Color wheelColour;
    /// By the names of the bike's nodes.
    std::vector<std::pair<std::string, SlabShape>> bikeParts;

    Vec3 roomAt{0};
    // Width and height are sizes, while back and front are z positions inside the room; the depth
    // is worked out from the two.
    float roomWidth = 0, roomHeight = 0, roomBack = 0, roomFront = 0;
    Color wallColour, floorColour, ceilingColour;
    float wallBehind = 0;
    SlabShape carpet;
    int lockers = 0;
    // The lockers start lockerFrom in front of the room's back and follow at lockerSpacing;
    // lockerInset brings them in from the side walls.
    float lockerFrom = 0, lockerSpacing = 0, lockerInset = 0, lockerHeight = 0;
    Vec2 lockerSize{0};
    Color lockerColour;
    Vec3 themeAt{0};
    Vec2 themeSize{0};
    Color themePlainColour;
    SlabShape bench;
    int seats = 0;
    // The y of the step is not used, so the seats share one height.
    Vec3 firstSeat{0}, seatStep{0};
};

// The fifteen cups, one colour each, all turned from the one gold cup.
constexpr const char* CUPS[] = {"plc_cup",    "ppl_cup",  "bsl_cup",   "apl_cup",         "wc_cup",
                                "wct20_cup",  "asia_cup", "cof_cup",   "champleague_cup", "street_cup",
                                "school_cup", "club_cup", "u19wc_cup", "national_cup",    "knockout_cup"};

// A slab named "frame" takes four entries: "frame at", "frame turn", "frame size" and "frame
// colour". Braced initialisers run from left to right, so they are asked for in that order.
SlabShape ReadSlab(StagingTable& table, std::string_view name) {
    const std::string prefix(name);
    return {.at = table.Triple(prefix + " at"),
            .turn = table.Triple(prefix + " turn"),
            .size = table.Pair(prefix + " size"),
            .colour = table.Tint(prefix + " colour")};
}

// These overloads form one set: ReadProps picks among them by the type of the member it fills. A
// new type of figure needs an overload here and an alternative in PropsField.
void ReadFigure(StagingTable& table, std::string_view name, float& out) {
    out = table.Number(name);
}
void ReadFigure(StagingTable& table, std::string_view name, int& out) {
    // The cast drops any fraction, so 5.8 in the table would give 5.
    out = static_cast<int>(table.Number(name));
}
void ReadFigure(StagingTable& table, std::string_view name, Vec2& out) {
    out = table.Pair(name);
}
void ReadFigure(StagingTable& table, std::string_view name, Vec3& out) {
    out = table.Triple(name);
}
void ReadFigure(StagingTable& table, std::string_view name, Color& out) {
    out = table.Tint(name);
}
void ReadFigure(StagingTable& table, std::string_view name, std::vector<float>& out) {
    out = table.Numbers(name);
}
void ReadFigure(StagingTable& table, std::string_view name, SlabShape& out) {
    out = ReadSlab(table, name);
}
/// A colour a cup, each under the cup's own name.
void ReadFigure(StagingTable& table, std::string_view, std::map<std::string, Color>& out) {
    // The names come from CUPS and not from the figure's own name, so "cups" in PROPS_FIGURES is
    // only a label. A new cup needs its name in CUPS and a colour in the table.
    for (const char* cup : CUPS) out[cup] = table.Tint(cup);
}
/// A slab a part of the bike, by the name of its node.
void ReadFigure(StagingTable& table, std::string_view, std::vector<std::pair<std::string, SlabShape>>& out) {
    // The first of each pair names the node in the scene, the second the entry in the table. As
    // with the cups, the "bike" label is not looked up.
    for (const auto& [node, name] :
         {std::pair{"Frame", "frame"}, std::pair{"Tank", "tank"}, std::pair{"Seat", "seat"},
          std::pair{"Bars", "bars"}, std::pair{"Fork", "fork"}})
        out.emplace_back(node, ReadSlab(table, name));
}

using PropsField =
    std::variant<float Props::*, int Props::*, Vec2 Props::*, Vec3 Props::*, Color Props::*,
                 std::vector<float> Props::*, SlabShape Props::*, std::map<std::string, Color> Props::*,
                 std::vector<std::pair<std::string, SlabShape>> Props::*>;

/// Every figure of the props under its name in the table, in the table's order.
const std::pair<const char*, PropsField> PROPS_FIGURES[] = {
    {"cap", &Props::cap},
    {"hat", &Props::hat},
    {"cup at", &Props::cupAt},
    {"cup gleam", &Props::cupGleam},
    {"cups", &Props::cupColours},
    {"bike at", &Props::bikeAt},
    {"wheel end", &Props::wheelEnds},
    {"wheel turn", &Props::wheelTurn},
    {"wheel colour", &Props::wheelColour},
    {"bike", &Props::bikeParts},
    {"room at", &Props::roomAt},
    {"room width", &Props::roomWidth},
    {"room height", &Props::roomHeight},
    {"room back", &Props::roomBack},
    {"room front", &Props::roomFront},
    {"wall colour", &Props::wallColour},
    {"floor colour", &Props::floorColour},
    {"ceiling colour", &Props::ceilingColour},
    {"wall behind", &Props::wallBehind},
    {"carpet", &Props::carpet},
    {"lockers", &Props::lockers},
    {"locker from", &Props::lockerFrom},
    {"locker spacing", &Props::lockerSpacing},
    {"locker inset", &Props::lockerInset},
    {"locker height", &Props::lockerHeight},
    {"locker size", &Props::lockerSize},
    {"locker colour", &Props::lockerColour},
    {"theme at", &Props::themeAt},
    {"theme size", &Props::themeSize},
    {"theme plain colour", &Props::themePlainColour},
    {"bench", &Props::bench},
    {"seats", &Props::seats},
    {"first seat", &Props::firstSeat},
    {"seat step", &Props::seatStep},
};

Props ReadProps(std::string_view text, std::string_view file) {
    StagingTable table(text, file);
    Props props;
    // Each entry holds a pointer to a member of Props. The visit recovers its type, and
    // props.*member gives the field to the matching ReadFigure, so adding a plain figure takes one
    // field and one row in PROPS_FIGURES.
    for (const auto& [name, field] : PROPS_FIGURES)
        std::visit([&, name = name](auto member) { ReadFigure(table, name, props.*member); }, field);
    table.Done();
    return props;
}

const Props& CeremonyProps() {
    static const Props props = ReadTableOnce("tables/ceremony_props.txt", ReadProps);
    return props;
}

bool IsStreetSide(const std::string& type) {
    return type == "STREET" || type == "SCHOOL" || type == "CLUB";
}

// Both arguments must give the same T. The career types below therefore need the sv suffix: plain
// literals would make an array of const char* and not match a string_view.
template <typename T, size_t N>
bool OneOf(const T& value, const std::array<T, N>& values) {
    return std::ranges::find(values, value) != values.end();
}

using namespace std::string_view_literals;

// In a career match the stored career type decides and the format is not looked at further; in any
// other match the format decides alone. GoesToTheDressingRoom follows the same rule, and its lists
// include all those given here.
bool RidesTheBike(int format, std::string_view careerType) {
    if (format == GameData::MY_CAREER_MATCH) return OneOf(careerType, std::array{"WT20_F"sv, "WC_F"sv});
    return OneOf(format, std::array{8, 9, 11, 26});
}

bool GoesToTheDressingRoom(int format, std::string_view careerType) {
    if (format == GameData::MY_CAREER_MATCH)
        return OneOf(careerType,
                     std::array{"PLC_F"sv, "PPL_F"sv, "BSL_F"sv, "U19T_F"sv, "WT20_F"sv, "WC_F"sv});
    return OneOf(format, std::array{3, 4, 5, 6, 8, 9, 11, 26});
}

std::string StoredCareerMatchType() {
    // The fallback "ILF" is in neither list above and not in CupName's table, so a career without
    // a stored type gets no bike or dressing room, and its cup would be "knockout_cup".
    return Preferences::GetString(GameData::S_MYCAREER_MATCHTYPE, "ILF");
}

/// White inside a circle and clear outside it, for the wheels.
TexturePtr Disc() {
    constexpr int SIDE = 32;
    static const TexturePtr disc = [] {
        std::vector<uint8_t> pixels(SIDE * SIDE * 4, 255);
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                // Measured from the middle of the pixel to the middle of the picture. The corner
                // pixel has dx = dy = -15.5, whose squares add up to 480.5, over the limit of 256,
                // so it is clear; x = 0, y = 16 gives 240.5 and stays white.
                const float dx = x + 0.5f - SIDE / 2.0f, dy = y + 0.5f - SIDE / 2.0f;
                pixels[(y * SIDE + x) * 4 + 3] = dx * dx + dy * dy <= SIDE * SIDE / 4.0f ? 255 : 0;
            }
        }
        return Texture::FromBitmap({.width = SIDE, .height = SIDE, .pixels = std::move(pixels)});
    }();
    return disc;
}

// All slabs share one white picture of 2 by 2 pixels, 16 bytes at four a pixel, and get their look
// from the size and colour of their own sprite. A caller may give a slab another texture without
// changing the rest.
Ref<Node> Slab(Ref<Node> parent, const std::string& name, Vec3 at, Vec3 turn, Vec2 size, Color colour) {
    const Ref<Node> slab = parent->AddChild(name, at);
    slab->SetLocalRotation(Euler(turn.x, turn.y, turn.z));
    static const TexturePtr solid =
        Texture::FromBitmap({.width = 2, .height = 2, .pixels = std::vector<uint8_t>(16, 255)});
    const Ref<SpriteRenderer> sprite = slab->Add<SpriteRenderer>(solid, size);
    sprite->color = colour;
    // Solid, so that the depth test orders it against the ground's painted marks.
    sprite->blend = Blend::Opaque;
    return slab;
}

Ref<Node> Slab(Ref<Node> parent, const std::string& name, const SlabShape& shape) {
    return Slab(std::move(parent), name, shape.at, shape.turn, shape.size, shape.colour);
}

}  // namespace

// Outside a final there is one step: the lift for a street, school or club side, the stage award
// for others. A final starts with the stage award for everyone and goes on to the cup. Format 8
// with a national side gives award, cup, bike and dressing room; format 3 leaves out the bike, and
// format 17 stops after the cup. Ceremony treats the first step as the award, so the award has to
// stay at the front.
std::vector<CeremonyStep> PlanCeremony(int matchFormat, const std::string& userTeamType,
                                       bool isTournamentFinals, const std::string& careerMatchType) {
    const bool street = IsStreetSide(userTeamType);
    std::vector<CeremonyStep> steps;
    if (!isTournamentFinals && street)
        steps.push_back({"liftPlayerCupCelebCamAnimStr", Ceremony::CUP_CELEBRATION_LIFT_PLAYER_SHOW_TIME});
    else
        steps.push_back({"camAnimStr", Ceremony::MOM_AWARD_SHOW_TIME});
    if (!isTournamentFinals) return steps;
    if (street)
        steps.push_back({"liftPlayerCupCelebCamAnimStr", Ceremony::CUP_CELEBRATION_LIFT_PLAYER_SHOW_TIME});
    else
        steps.push_back({"cubCelebAnimStr", Ceremony::CUP_CELEBRATION_SHOW_TIME});
    if (RidesTheBike(matchFormat, careerMatchType))
        steps.push_back({"bikeCeleb", Ceremony::BIKE_CELEB_SHOW_TIME});
    if (GoesToTheDressingRoom(matchFormat, careerMatchType))
        steps.push_back({"dressingRoomHappyCeleb", Ceremony::DRESSING_ROOM_HAPPY_SHOW_TIME});
    return steps;
}

// Career matches are the only ones that can go without. Outside a final they need both a win for
// the user's side and the award for the career batsman; either alone is not enough.
bool HoldsCeremony(int matchFormat, bool isTournamentFinals, bool userSideWon, bool careerBatsmanAward) {
    return matchFormat != GameData::MY_CAREER_MATCH || isTournamentFinals ||
           (userSideWon && careerBatsmanAward);
}

// The counts passed in must not include this match, as its winner is added here. At 2 and 1, a win
// for the opponent makes it 2 all and gives no winner, while a win for the user makes it 3 to 1
// and gives true. The counts are copies, so nothing stored is changed.
std::optional<bool> SeriesWonByUser(int playerWins, int opponentWins, bool userWonThisMatch) {
    (userWonThisMatch ? playerWins : opponentWins) += 1;
    if (playerWins == opponentWins) return std::nullopt;
    return playerWins > opponentWins;
}

CeremonyStaging ReadCeremonyStaging(std::string_view text, std::string_view file) {
    StagingTable table(text, file);
    CeremonyStaging staging{.podiumHeight = table.Number("podium height"),
                            .fountainsX = table.Numbers("fountain x"),
                            .fountainsZ = table.Number("fountain z"),
                            .confettiX = table.Number("confetti x"),
                            .confettiZ = table.Number("confetti z"),
                            .confettiSize = table.Number("confetti size"),
                            .wheelRadius = table.Number("wheel radius")};
    table.Done();
    return staging;
}

// An unknown list name throws std::out_of_range, so each name used in PlanCeremony or PlayClip
// must stand in the camera table.
const std::vector<CameraMove>& CeremonyClips(const std::string& list) {
    return ClipLists().at(list);
}

// A career match goes by its type and falls back to "knockout_cup"; other matches go by format and
// fall back to "school_cup". Format 26 shares the cup of 8. Whatever is returned must also be in
// CUPS, or BuildTrophy finds no colour for it.
std::string CupName(int matchFormat, const std::string& careerMatchType) {
    if (matchFormat == GameData::MY_CAREER_MATCH) {
        static const std::map<std::string, std::string, std::less<>> BY_CAREER_MATCH{
            {"WC_F", "wc_cup"},      {"WT20_F", "wct20_cup"},  {"AC_F", "champleague_cup"},
            {"PLC_F", "plc_cup"},    {"BSL_F", "bsl_cup"},     {"PPL_F", "ppl_cup"},
            {"ST_F", "street_cup"},  {"DT_F", "school_cup"},   {"CT_F", "club_cup"},
            {"U19T_F", "u19wc_cup"}, {"NT_F", "national_cup"}, {"TAT_F", "knockout_cup"},
        };
        const auto found = BY_CAREER_MATCH.find(careerMatchType);
        return found == BY_CAREER_MATCH.end() ? "knockout_cup" : found->second;
    }
    switch (matchFormat) {
        case 3: return "plc_cup";
        case 4: return "ppl_cup";
        case 5: return "bsl_cup";
        case 6: return "apl_cup";
        case 8:
        case 26: return "wc_cup";
        case 9: return "wct20_cup";
        case 11: return "asia_cup";
        case 17: return "cof_cup";
        default: return "school_cup";
    }
}

std::string AwardScoreText(const Score::BatsmanScore& score) {
    // The star marks a batsman who was not out: 57 runs from 34 balls reads "57*(34)", or "57(34)"
    // once he is out.
    return std::to_string(score.runs) + (score.isOut ? "" : "*") + "(" + std::to_string(score.balls) + ")";
}

REGISTER_CONTROLLER(PresentationCeremonyCutScene);

// Builds what outlives a single ceremony: the holder node, the camera on its dolly and the
// fireworks. The stage, cup, bike and room are added under the same holder when they are needed.
void PresentationCeremonyCutScene::OnStart() {
    ScenePresentationCeremony = scene.gameScene->AddChild("ScenePresentationCeremony");
    const Ref<Node> rig = ScenePresentationCeremony->AddChild("PresentationCamera");
    camAnim = rig->Add<Dolly>();
    // The ground's layers only: the fielders' map dots would lie at their feet as great rings.
    AddGroundCamera(*rig->AddChild("Camera"))->fieldOfView = 40;
    // A row of fountains along the foot of the stage's wall, clear of the winners' rows.
    fireworks = ScenePresentationCeremony->AddChild("Fireworks");
    for (int seed = 0; float x : Staging().fountainsX) {
        const Ref<Node> firework = fireworks->AddChild("Firework", {x, 0, Staging().fountainsZ});
        // The counter gives each fountain its own number, 41 for the first and 42 for the next.
        Firework::SetUp(*firework, 40 + ++seed, /*isNear=*/true);
        firework->SetActive(true);
    }
    // Paper thrown up over the winners from either end of the stage while they lift the cup.
    for (const float side : {-1.0f, 1.0f})
        AddConfetti(*fireworks->AddChild("Confetti", {side * Staging().confettiX, 0, Staging().confettiZ}),
                    Staging().confettiSize);
    // The fountains are active in themselves, so the cup step only has to switch this parent.
    fireworks->SetActive(false);
    ScenePresentationCeremony->SetActive(false);
    PanelMoMInfo->SetActive(false);
}

void PresentationCeremonyCutScene::StartPresentationCeremony(const Team& winningTeam, const Player& MoMPlayer,
                                                             const Score::BatsmanScore& TopScorerInfo,
                                                             bool isTournamentFinals,
                                                             PLAYERS_EXIT_FINISH_CALLBACK callback) {
    // A new stage every time; stages are left standing.
    const Ref<Node> stageNode = ScenePresentationCeremony->AddChild("PresentationStage");
    stage = stageNode->Add<PresentationStage>();
    // The podium, the floor of the winners' rows and the lit wall far enough behind them.
    Instantiate("grounds/award_stage", stageNode);
    const Ref<Node> standing = stageNode->AddChild("AwardWinner", {0, Staging().podiumHeight, 0});
    stage->figure = Figure::Create(standing, Figure::Outfit::Fielder, "MoM");
    stage->skinMesh = stage->figure->node;
    // The captain comes up in his sun hat, anyone else in his cap; both are worn, skinned, on the head.
    stage->playerCap = stage->figure->AddAccessory("cap");
    stage->playerHat = stage->figure->AddAccessory("sun_hat");
    // If the figure has no such accessory, a flat slab on the head stands in for it.
    // SetFaceTexture switches both nodes without checking them, so both must be set by then.
    if (!stage->playerCap) stage->playerCap = Slab(stage->figure->Head(), "Cap", CeremonyProps().cap);
    if (!stage->playerHat) stage->playerHat = Slab(stage->figure->Head(), "Hat", CeremonyProps().hat);
    stage->playerHat->SetActive(false);

    ParkBall(scene);
    MiscManager::HideBannerAd();
    const MatchManager& match = *scene.matchManager;
    // When no ceremony is due, the callback runs before this method returns; the match camera
    // stays on and no routine is started.
    if (!HoldsCeremony(match.GetCurrentMatchFormat(), isTournamentFinals,
                       winningTeam.id == match.GetPlayerTeamId(),
                       MoMPlayer.id == MatchManager::GetCareerBatsmanId()))
        return callback();
    routine.Stop();
    scene.cameraManager->node->SetActive(false);
    // The figure is dressed before SetFaceTexture applies the looks and picks the headgear. All
    // three calls need the stage made above.
    SetCostume(MoMPlayer, winningTeam);
    SetFaceTexture(MoMPlayer);
    SetPlayerInfo(MoMPlayer, winningTeam, TopScorerInfo);
    const std::string userType = Preferences::GetString("PREFS_LAST_SEL_PLAYER_TEAM_TYPE", "ODI");
    const int storedFormat = Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH);
    // The plan goes by the stored format, whereas HoldsCeremony was asked with the match manager's
    // current one. The steps and the team are handed over by value, so the routine does not depend
    // on the caller's objects.
    routine = StartRoutine(
        Ceremony(PlanCeremony(storedFormat, userType, isTournamentFinals, StoredCareerMatchType()),
                 winningTeam, std::move(callback)));
}

// Has its own routine handle and makes no stage; CapPresentation therefore must not touch the
// stage.
void PresentationCeremonyCutScene::StartCapPresentationCeremony(const Team& myTeam,
                                                                PLAYERS_EXIT_FINISH_CALLBACK callback) {
    ParkBall(scene);
    MiscManager::HideBannerAd();
    capRoutine.Stop();
    scene.cameraManager->node->SetActive(false);
    capRoutine = StartRoutine(CapPresentation(myTeam, std::move(callback)));
}

Routine PresentationCeremonyCutScene::CapPresentation(Team myTeam, PLAYERS_EXIT_FINISH_CALLBACK callback) {
    ScenePresentationCeremony->SetActive(true);
    scene.fielderController->Enable(true);
    PanelMoMInfo->SetActive(false);
    scene.fielderController->AssignCostumeToTeam(myTeam);
    FieldingPoses(*scene.fielderController).CutSceneFieldersCapPresentation();
    PlayClip("capPresentationCeleb");
    co_await Seconds(DEBUT_CAP_PRESENTATION_SHOW_TIME);
    // Unlike Ceremony, this routine turns the match camera back on and hides the ceremony's scene
    // before it calls back.
    scene.cameraManager->node->SetActive(true);
    ScenePresentationCeremony->SetActive(false);
    callback();
}

// Gives nothing when the series stands level after this match. Otherwise the winner's id is
// matched against the side now batting, and if that is not it, the bowling side is returned.
std::optional<Team> PresentationCeremonyCutScene::SeriesWinner(const Team& winningTeam) const {
    const MatchManager& match = *scene.matchManager;
    const std::optional<bool> userSide = SeriesWonByUser(Preferences::GetInt(GameData::PREFS_ODIS_PW, 0),
                                                         Preferences::GetInt(GameData::PREFS_ODIS_OW, 0),
                                                         winningTeam.id == match.GetPlayerTeamId());
    if (!userSide) return std::nullopt;
    const std::string& winnerId = *userSide ? match.GetPlayerTeamId() : match.GetOpponentTeamId();
    const Team& batting = scene.battingController->GetTeam();
    return batting.id == winnerId ? batting : scene.bowlingController->GetTeam();
}

void PresentationCeremonyCutScene::SetCostume(const Player& MoMPlayer, const Team& team) {
    const bool user = team.id == scene.matchManager->GetPlayerTeamId();
    // The kit follows the side the winner is listed under, the user's or the opponent's; the
    // costume below is found by the player's own team type and team id and goes on over the kit.
    stage->figure->Dress(user ? Kit::OfUser() : Kit::OfOpponent(), Looks::Of(MoMPlayer));
    stage->figure->SetTeamType(team.teamType);
    // The side's own costume, by the kit names of the team documents; a side without one keeps the kit.
    stage->figure->WearCostume(GameData::CostumeFolder(MoMPlayer.teamType) + MoMPlayer.teamId + "/" +
                               GameData::CostumeName(MoMPlayer.teamType, false));
}

void PresentationCeremonyCutScene::SetFaceTexture(const Player& playerProfile) {
    if (!stage->skinMesh) return;
    stage->figure->WearLooks(Looks::Of(playerProfile));
    // Exactly one of the two is shown, the hat for a captain and the cap for anyone else.
    stage->playerHat->SetActive(playerProfile.isCaptain);
    stage->playerCap->SetActive(!playerProfile.isCaptain);
    stage->figure->CoverHair(true);
}

void PresentationCeremonyCutScene::SetPlayerInfo(const Player& MoMPlayer, const Team& team,
                                                 const Score::BatsmanScore& TopScorerInfo) {
    txtPlayerName->SetLiteral(MoMPlayer.name);
    txtPlayerScore->SetLiteral(AwardScoreText(TopScorerInfo));
    imgPlayerTeamFlag->SetPicture(team.flag);
}

// The bike and the dressing room are found by node name, so they must be built before their clip
// is played. The cap presentation passes no subject, and stage is read only for the remaining
// lists, which lets that scene run without a stage.
void PresentationCeremonyCutScene::PlayClip(const std::string& list) {
    currentList = list;
    // The cap presentation is staged about the middle of the ground.
    const Ref<Node> subject = list == "dressingRoomHappyCeleb"
                                  ? ScenePresentationCeremony->Find("DressingRoom")
                              : list == "bikeCeleb"            ? ScenePresentationCeremony->Find("Bike")
                              : list == "capPresentationCeleb" ? nullptr
                                                               : stage->node;
    // One clip is drawn at random from the list, so the same step can be filmed differently from
    // one ceremony to the next.
    camAnim->Play(Random().Pick(CeremonyClips(list)), subject);
}

void PresentationCeremonyCutScene::BuildTrophy(int matchFormat) {
    const std::string name = CupName(matchFormat, StoredCareerMatchType());
    // The cup hangs on the stage at first; the celebration may then move it into a player's hand,
    // which is why LiftCupOnPodium looks at its parents.
    Cup = stage->node->AddChild("trophies/" + name, CeremonyProps().cupAt);
    Instantiate("grounds/cup", Cup);
    // Each cup keeps the gleam of gold under its own colour.
    for (Material* gold : FindMaterials(*Cup, "Gold"))
        gold->tint = Lerp(CeremonyProps().cupColours.at(name), colors::WHITE, CeremonyProps().cupGleam);
}

// The kit is looked up by role, batting or bowling, so the side is first turned into a role. If
// the user is batting and the side is not his, it gets the bowling side's kit.
void PresentationCeremonyCutScene::DressForSide(Figure& figure, const Team& side, const Looks& looks) const {
    const MatchManager& match = *scene.matchManager;
    const TeamRole user = match.PlayerTeam();
    const TeamRole other = user == TeamRole::Batting ? TeamRole::Bowling : TeamRole::Batting;
    figure.SetTeamType(side.teamType);
    figure.Dress(match.SideKit(side.id == match.GetPlayerTeamId() ? user : other), looks);
}

void PresentationCeremonyCutScene::BuildBike(const Team& winners) {
    // Along +z, the way the rider faces: two wheels, the frame and tank between them, a seat and the bars.
    const Props& props = CeremonyProps();
    const Ref<Node> bike = ScenePresentationCeremony->AddChild("Bike", props.bikeAt);
    const float WHEEL_RADIUS = Staging().wheelRadius;
    for (float end : props.wheelEnds) {
        // The centre is one radius up and the slab two radii wide, so the wheel just touches the
        // bike's ground level: a radius of 0.3 puts a 0.6 square at height 0.3.
        const Ref<Node> wheel = Slab(bike, "Wheel", {0, WHEEL_RADIUS, end}, props.wheelTurn,
                                     Vec2(2 * WHEEL_RADIUS), props.wheelColour);
        const Ref<SpriteRenderer> tyre = wheel->Get<SpriteRenderer>();
        tyre->texture = Disc();
        // Slab made the sprite opaque, which would draw the clear corners of the disc; the cutout
        // leaves the round part only.
        tyre->blend = Blend::Cutout;
    }
    for (const auto& [name, part] : props.bikeParts) Slab(bike, name, part);
    const Ref<Figure> rider = Figure::Create(bike, Figure::Outfit::Fielder, "Rider");
    rider->node->SetLocalPosition({0, 0, 0});
    // The first player in the winners' list rides, and an empty list gives a rider with default
    // looks.
    DressForSide(*rider, winners, winners.players.empty() ? Looks() : Looks::Of(winners.players.front()));
    if (rider->animator && rider->animator->HasClip(bikeAnimationStr))
        rider->animator->Play(bikeAnimationStr);
}

void PresentationCeremonyCutScene::BuildDressingRoom(bool userSideWon) {
    const Props& props = CeremonyProps();
    const Ref<Node> room = ScenePresentationCeremony->AddChild("DressingRoom", props.roomAt);
    room->SetParent(scene.gameScene);
    room->SetPosition(props.roomAt);
    room->SetParent(ScenePresentationCeremony);
    // A room round the camera's whole path, so that nothing of the ground outside shows through.
    const float WIDTH = props.roomWidth, HEIGHT = props.roomHeight, BACK = props.roomBack,
                FRONT = props.roomFront;
    // Slabs are placed by their middle, so the room needs its depth and centre: a back at -4 and a
    // front at 6 give a depth of 10 and a middle of 1.
    const float DEPTH = FRONT - BACK, MIDDLE = (FRONT + BACK) / 2;
    const Color walls = props.wallColour;
    Slab(room, "Floor", {0, 0, MIDDLE}, {90, 0, 0}, {WIDTH, DEPTH}, props.floorColour);
    Slab(room, "Carpet", props.carpet);
    Slab(room, "Ceiling", {0, HEIGHT, MIDDLE}, {-90, 0, 0}, {WIDTH, DEPTH}, props.ceilingColour);
    Slab(room, "Wall", {0, HEIGHT / 2, BACK - props.wallBehind}, {0, 0, 0}, {WIDTH, HEIGHT}, walls);
    Slab(room, "FrontWall", {0, HEIGHT / 2, FRONT}, {0, 180, 0}, {WIDTH, HEIGHT}, walls);
    for (const float side : {-1.0f, 1.0f}) {
        Slab(room, "SideWall", {side * WIDTH / 2, HEIGHT / 2, MIDDLE}, {0, 90, 0}, {DEPTH, HEIGHT}, walls);
        // A row of lockers along each side, nearest the bench.
        for (int locker = 0; locker < props.lockers; ++locker) {
            // The side's sign mirrors the row. With a width of 10, an inset of 0.1, a back of -4,
            // a start of 1 and a spacing of 1.2, the lockers stand at x = -4.9 and 4.9 and at z =
            // -3, -1.8, -0.6 and so on.
            Slab(room, "Locker",
                 {side * (WIDTH / 2 - props.lockerInset), props.lockerHeight,
                  BACK + props.lockerFrom + props.lockerSpacing * locker},
                 {0, 90, 0}, props.lockerSize, props.lockerColour);
        }
    }
    // The back wall shows the user's side's theme; a side without one leaves it plain.
    const Ref<Node> wall = Slab(room, "BackWall", props.themeAt, {0, 0, 0}, props.themeSize, colors::WHITE);
    // The whole path is put in lower case, so the picture must be stored under a lower-case name.
    // It is the user's team that is looked up, whoever won.
    const TexturePtr theme =
        Texture::TryLoad(ToLower(std::string(GameData::DIR_DRESSING_ROOM_THEME) +
                                 scene.matchManager->GetPlayerTeamId() + "_dressingroom"));
    if (theme) {
        wall->Get<SpriteRenderer>()->texture = theme;
    } else {
        wall->Get<SpriteRenderer>()->color = props.themePlainColour;
    }
    Slab(room, "Bench", props.bench);
    const Team& userSide = scene.matchManager->GetGamePlayer().GetMyCurrentTeam();
    const std::vector<Player>& squad = userSide.players;
    for (int seat = 0; seat < props.seats; ++seat) {
        const Ref<Figure> player = Figure::Create(room, Figure::Outfit::Fielder, "TeamMate");
        // Every second player sits off the line by the step's z. From a first seat at x = -2, z =
        // 1 with steps of 0.8 and 0.3, the seats fall at (-2, 1), (-1.2, 1.3), (-0.4, 1). Seats
        // beyond the squad are still filled, with default looks.
        player->node->SetLocalPosition({props.firstSeat.x + props.seatStep.x * seat, props.firstSeat.y,
                                        props.firstSeat.z + props.seatStep.z * (seat % 2)});
        // The user's own side in its team kit, each in his own looks.
        DressForSide(*player, userSide, seat < std::ssize(squad) ? Looks::Of(squad[seat]) : Looks());
        // Celebrating, or sitting out a lost final.
        const char* mood = userSideWon ? "celebrate" : "dejected";
        if (player->animator && player->animator->HasClip(mood)) player->animator->Play(mood);
    }
}

// Finds who holds the cup by climbing from its parent until a node carries a Fielder. If nobody
// does, or he is not active, the cup moves to the first active fielder's right hand. Call it after
// the celebration has been posed, when the cup may have been handed out.
void PresentationCeremonyCutScene::LiftCupOnPodium() {
    if (!Cup) return;
    Ref<Fielder> lifter;
    for (Ref<Node> holder = Cup->Parent(); holder && !lifter; holder = holder->Parent())
        lifter = holder->Get<Fielder>();
    // A captain who bowled the last over is away with the bowling side: the first of the fielders takes it.
    if (!lifter || !lifter->node->IsActive()) {
        const auto fielders = scene.fielderController->GetAllFielders();
        const auto active =
            std::ranges::find_if(fielders, [](auto& fielder) { return fielder->node->IsActive(); });
        // With no active fielder the cup stays where it is and nobody goes up.
        if (active == fielders.end()) return;
        lifter = *active;
        Cup->SetParent(lifter->node->GetInChildren<Figure>()->RightHand());
        // The cup keeps no offset or turn of its own from the last parent, so it sits exactly at
        // the hand.
        Cup->SetLocalPosition(Vec3(0));
        Cup->SetLocalRotation(NO_ROTATION);
    }
    lifter->TakeStage(NumberedClip("cut_cup", 1));
    // These are the coordinates the award winner was given on the stage, so his figure has to be
    // hidden before the lifter goes up.
    lifter->node->SetPosition({0, Staging().podiumHeight, 0});
}

void PresentationCeremonyCutScene::HideGroundCrew() {
    scene.battingController->SetActive(false);
    scene.stumpController->SetActive(false);
    for (const Ref<Umpire>& umpire : {scene.umpire, scene.legUmpire})
        if (umpire) umpire->SetActive(false);
}

Routine PresentationCeremonyCutScene::Ceremony(std::vector<CeremonyStep> steps, Team winningTeam,
                                               PLAYERS_EXIT_FINISH_CALLBACK callback) {
    // Stays true through all the waits and is cleared just before the callback, so the callback
    // already sees the ceremony as over.
    running = true;
    ScenePresentationCeremony->SetActive(true);
    // The batsmen of the last ball would stand on the stage.
    scene.battingController->SetActive(false);
    const int storedFormat = Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH);
    const bool street = IsStreetSide(Preferences::GetString("PREFS_LAST_SEL_PLAYER_TEAM_TYPE", "ODI"));
    for (size_t index = 0; index < steps.size(); ++index) {
        const CeremonyStep& step = steps[index];
        // The first step is the award in either form and ends in continue or break, so the
        // branches further down serve the later steps only. In a street side's final the lift list
        // comes second and so plays the trophy part.
        if (index == 0) {
            // A street, school or club side lifts its man of the match outside a final; anyone else calls
            // him up to the stage.
            const bool lifted = step.list == "liftPlayerCupCelebCamAnimStr";
            scene.fielderController->Enable(lifted);
            PanelMoMInfo->SetActive(true);
            // Cleared before the first frame so that the panel fades in from nothing each time.
            PanelMoMInfo->alpha = 0;
            PlayClip(step.list);
            if (lifted) {
                scene.fielderController->AssignCostumeToTeam(winningTeam);
                FieldingPoses(*scene.fielderController).CutSceneFieldersMoMCelebration();
            } else {
                scene.commentary->Play(Comment::Misc_CallMoM);
            }
            // The panel fades in while the award holds; every wait is on the game clock, and nothing skips
            // it.
            float held = 0;
            while (held < step.hold) {
                co_await NextFrame();
                held += Time::Delta();
                // Gains one unit of alpha a second, so the panel is fully visible after about a
                // second and is held at 1 from then on.
                PanelMoMInfo->alpha = std::min(1.0f, PanelMoMInfo->alpha + Time::Delta());
            }
            co_await Seconds(TAIL_TIME);
            PanelMoMInfo->SetActive(false);
            // The steps after the award celebrate the series, not this match, so the winner is
            // replaced by the side ahead in the series. If the series is level, the break skips
            // the cup and all that follows, but the callback still runs.
            if (steps.size() > 1 && scene.matchManager->GetCurrentMatchFormat() == GameData::ODI_SERIES) {
                const std::optional<Team> seriesWinner = SeriesWinner(winningTeam);
                if (!seriesWinner) break;
                winningTeam = *seriesWinner;
            }
            continue;
        }
        if (step.list == "bikeCeleb") {
            scene.soundManager->PlaySound(SoundType::BikeCeleb, true, false);
            // Must come before PlayClip below, which looks the bike up by name. The fireworks are
            // left as the cup step set them.
            BuildBike(winningTeam);
            HideGroundCrew();
            FieldingPoses(*scene.fielderController).CutSceneBikeRideCeleb();
        } else if (step.list == "dressingRoomHappyCeleb") {
            fireworks->SetActive(false);
            // In a series this is the series winner by now, so the mood in the room follows the
            // series and not the last match.
            const bool userSideWon = winningTeam.id == scene.matchManager->GetPlayerTeamId();
            BuildDressingRoom(userSideWon);
            HideGroundCrew();
            const FieldingPoses poses(*scene.fielderController);
            userSideWon ? poses.CutSceneFieldersDressingRoomCelebration()
                        : poses.CutSceneFieldersDressingRoomSad();
            // The side is in the room, not on the ground.
            scene.fielderController->Enable(false);
        } else {
            // The trophy; its sound loops on after the ceremony.
            scene.soundManager->PlaySound(street ? SoundType::SchoolCupCeleb : SoundType::CupCeleb, true,
                                          true);
            fireworks->SetActive(!street);
            scene.fielderController->Enable(true);
            scene.fielderController->AssignCostumeToTeam(winningTeam);
            // Clears the podium for the player who lifts the cup.
            stage->figure->SetActive(false);
            // The order matters here: the cup must exist before the celebration asks for it
            // through the lambda, and LiftCupOnPodium can find its holder only after the
            // celebration has been posed.
            BuildTrophy(storedFormat);
            FieldingPoses(*scene.fielderController).CutSceneFieldersCupCelebration([this] { return Cup; });
            LiftCupOnPodium();
        }
        // Played once the step's scenery stands; the camera then runs for the step's hold before
        // the next one is built.
        PlayClip(step.list);
        co_await Seconds(step.hold);
    }
    running = false;
    callback();
}

// A tie, a missing award or a missing ceremony scene goes straight on to the next part, so the
// caller need not check for them. Otherwise `then` is passed on and runs when the ceremony ends or
// is declined.
void StartMatchCeremony(const MatchShow& scene, const MatchEnding& ending,
                        const std::optional<Score::BatsmanScore>& award, std::function<void()> then) {
    if (ending.result == ResultForUser::Tied || !award || !scene.presentationCeremonyCutScene) return then();
    // The award holder is looked up among the winning side's players only.
    const Player winner = MatchManager::GetPlayer(award->id, ending.winningTeam.players);
    const bool finals = Preferences::GetInt("PREFS_IS_TOURNAMENT_FINALS", 0) == 1;
    scene.presentationCeremonyCutScene->StartPresentationCeremony(ending.winningTeam, winner, *award, finals,
                                                                  std::move(then));
}

}  // namespace game

#include "game/match/show/cutscenes/presentation_ceremony_cut_scene.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <utility>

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
#include "game/match/play/figures/figure.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/sides/batting_controller.h"
#include "game/match/play/sides/bowling_controller.h"
#include "game/match/play/sides/fielder.h"
#include "game/match/play/sides/fielder_controller.h"
#include "game/match/play/sides/stump_controller.h"
#include "game/match/play/sides/umpire.h"
#include "game/match/show/ambience/firework.h"
#include "game/match/show/ambience/mascot.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/camera_move.h"
#include "game/match/show/cameras/match_camera.h"
#include "game/match/show/cutscenes/fielding_poses.h"
#include "game/match/show/cutscenes/players_exit_cut_scene.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"

namespace game {
namespace {

using Ceremony = PresentationCeremonyCutScene;

/// A table of the ceremony's, read once; a bad one is a fault, and then reads as empty.
template <class Read>
auto ReadOnce(std::string_view file, Read read) {
    try {
        return read(Resources::LoadText(file).value_or(""), file);
    } catch (const std::runtime_error& bad) {
        ReportFault(bad.what());
        return decltype(read(std::string_view(), file)){};
    }
}

const std::map<std::string, std::vector<CameraMove>>& ClipLists() {
    static const auto lists = ReadOnce("tables/ceremony_cameras.txt", ReadCeremonyClips);
    return lists;
}

const CeremonyStaging& Staging() {
    static const CeremonyStaging staging = ReadOnce("tables/ceremony_staging.txt", ReadCeremonyStaging);
    return staging;
}

// The fifteen cups, one colour each, all turned from the one gold cup.
const std::map<std::string, Color>& CupColours() {
    static const std::map<std::string, Color> colours{
        {"plc_cup", Color(0.95f, 0.55f, 0.15f)},       {"ppl_cup", Color(0.2f, 0.7f, 0.3f)},
        {"bsl_cup", Color(0.85f, 0.2f, 0.25f)},        {"apl_cup", Color(0.3f, 0.5f, 0.95f)},
        {"wc_cup", Color(1.0f, 0.82f, 0.3f)},          {"wct20_cup", Color(0.8f, 0.8f, 0.85f)},
        {"asia_cup", Color(0.95f, 0.7f, 0.2f)},        {"cof_cup", Color(0.6f, 0.3f, 0.85f)},
        {"champleague_cup", Color(0.2f, 0.8f, 0.85f)}, {"street_cup", Color(0.7f, 0.45f, 0.25f)},
        {"school_cup", Color(0.55f, 0.75f, 0.95f)},    {"club_cup", Color(0.4f, 0.6f, 0.25f)},
        {"u19wc_cup", Color(0.95f, 0.45f, 0.65f)},     {"national_cup", Color(0.9f, 0.9f, 0.6f)},
        {"knockout_cup", Color(0.75f, 0.55f, 0.35f)},
    };
    return colours;
}

bool IsStreetSide(const std::string& type) {
    return type == "STREET" || type == "SCHOOL" || type == "CLUB";
}

template <typename T, size_t N>
bool OneOf(const T& value, const std::array<T, N>& values) {
    return std::ranges::find(values, value) != values.end();
}

using namespace std::string_view_literals;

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
    return Preferences::GetString(GameData::S_MYCAREER_MATCHTYPE, "ILF");
}

/// White inside a circle and clear outside it, for the wheels.
TexturePtr Disc() {
    constexpr int SIDE = 32;
    static const TexturePtr disc = [] {
        std::vector<uint8_t> pixels(SIDE * SIDE * 4, 255);
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                const float dx = x + 0.5f - SIDE / 2.0f, dy = y + 0.5f - SIDE / 2.0f;
                pixels[(y * SIDE + x) * 4 + 3] = dx * dx + dy * dy <= SIDE * SIDE / 4.0f ? 255 : 0;
            }
        }
        return Texture::FromBitmap({.width = SIDE, .height = SIDE, .pixels = std::move(pixels)});
    }();
    return disc;
}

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

}  // namespace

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

bool HoldsCeremony(int matchFormat, bool isTournamentFinals, bool userSideWon, bool careerBatsmanAward) {
    return matchFormat != GameData::MY_CAREER_MATCH || isTournamentFinals ||
           (userSideWon && careerBatsmanAward);
}

std::optional<bool> SeriesWonByUser(int playerWins, int opponentWins, bool userWonThisMatch) {
    (userWonThisMatch ? playerWins : opponentWins) += 1;
    if (playerWins == opponentWins) return std::nullopt;
    return playerWins > opponentWins;
}

namespace {

std::runtime_error Refused(std::string_view file, int line, std::string_view why) {
    return std::runtime_error(fmt::format("{}:{}: {}", file, line, why));
}

/// The rows of a table under its head, which must name these columns, each with its line; throws naming the
/// file and line of a bad one.
std::vector<std::pair<int, std::vector<std::string>>> Rows(std::string_view text, std::string_view file,
                                                           std::span<const std::string_view> columns) {
    std::vector<std::pair<int, std::vector<std::string>>> rows;
    bool headed = false;
    int number = 0;
    for (const std::string& whole : Split(text, "\n")) {
        ++number;
        const std::string_view line = Trim(whole);
        if (line.empty() || line.starts_with("//")) continue;
        std::vector<std::string> cells = Split(line, "|");
        for (std::string& cell : cells) cell = std::string(Trim(cell));
        if (cells.size() != columns.size())
            throw Refused(file, number,
                          fmt::format("{} cells where there are {} columns", cells.size(), columns.size()));
        if (!std::exchange(headed, true)) {
            if (!std::ranges::equal(cells, columns))
                throw Refused(file, number, "the head names other columns");
            continue;
        }
        if (cells[0].empty()) throw Refused(file, number, "a row names what it gives");
        rows.emplace_back(number, std::move(cells));
    }
    if (!headed) throw std::runtime_error(fmt::format("{}: no table", file));
    return rows;
}

float Number(const std::vector<std::string>& cells, size_t cell, std::span<const std::string_view> columns,
             std::string_view file, int line) {
    const std::optional<float> figure = ParseFloat(cells[cell]);
    if (!figure)
        throw Refused(file, line, fmt::format("{} is not a number: \"{}\"", columns[cell], cells[cell]));
    return *figure;
}

}  // namespace

std::map<std::string, std::vector<CameraMove>> ReadCeremonyClips(std::string_view text,
                                                                 std::string_view file) {
    constexpr std::array<std::string_view, 10> COLUMNS{
        "list",     "from angle",  "from distance", "from height", "from aim",
        "to angle", "to distance", "to height",     "to aim",      "seconds"};
    std::map<std::string, std::vector<CameraMove>> lists;
    for (const auto& [line, cells] : Rows(text, file, COLUMNS)) {
        std::array<float, COLUMNS.size() - 1> figures{};
        for (size_t i = 0; i < figures.size(); ++i) figures[i] = Number(cells, i + 1, COLUMNS, file, line);
        if (figures[8] <= 0) throw Refused(file, line, "a clip lasts some seconds");
        lists[cells[0]].push_back({.from = {figures[0], figures[1], figures[2], figures[3]},
                                   .to = {figures[4], figures[5], figures[6], figures[7]},
                                   .seconds = figures[8]});
    }
    return lists;
}

CeremonyStaging ReadCeremonyStaging(std::string_view text, std::string_view file) {
    constexpr std::array<std::string_view, 3> COLUMNS{"figure", "value", "meaning"};
    CeremonyStaging staging;
    const std::map<std::string_view, float*> single{
        {"podium height", &staging.podiumHeight}, {"fountain z", &staging.fountainsZ},
        {"confetti x", &staging.confettiX},       {"confetti z", &staging.confettiZ},
        {"confetti size", &staging.confettiSize}, {"wheel radius", &staging.wheelRadius}};
    std::set<std::string, std::less<>> given;
    for (const auto& [line, cells] : Rows(text, file, COLUMNS)) {
        const float figure = Number(cells, 1, COLUMNS, file, line);
        if (cells[2].empty()) throw Refused(file, line, "a figure says what it means");
        if (cells[0] == "fountain x") {
            staging.fountainsX.push_back(figure);
        } else if (const auto found = single.find(cells[0]); found == single.end()) {
            throw Refused(file, line, fmt::format("no figure is called \"{}\"", cells[0]));
        } else if (!given.insert(cells[0]).second) {
            throw Refused(file, line, fmt::format("\"{}\" is given twice", cells[0]));
        } else {
            *found->second = figure;
        }
    }
    for (const auto& [name, figure] : single) {
        if (!given.contains(name)) throw std::runtime_error(fmt::format("{}: no \"{}\"", file, name));
    }
    if (staging.fountainsX.empty()) throw std::runtime_error(fmt::format("{}: no \"fountain x\"", file));
    return staging;
}

const std::vector<CameraMove>& CeremonyClips(const std::string& list) {
    return ClipLists().at(list);
}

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
    return std::to_string(score.runs) + (score.isOut ? "" : "*") + "(" + std::to_string(score.balls) + ")";
}

REGISTER_CONTROLLER(PresentationCeremonyCutScene);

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
        Firework::SetUp(*firework, 40 + ++seed, /*isNear=*/true);
        firework->SetActive(true);
    }
    // Paper thrown up over the winners from either end of the stage while they lift the cup.
    for (const float side : {-1.0f, 1.0f})
        AddConfetti(*fireworks->AddChild("Confetti", {side * Staging().confettiX, 0, Staging().confettiZ}),
                    Staging().confettiSize);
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
    if (!stage->playerCap)
        stage->playerCap =
            Slab(stage->figure->Head(), "Cap", {0, 2.6f, 0}, {90, 0, 0}, {0.9f, 0.9f}, colors::BLACK);
    if (!stage->playerHat)
        stage->playerHat =
            Slab(stage->figure->Head(), "Hat", {0, 2.7f, 0}, {90, 0, 0}, {1.4f, 1.4f}, colors::WHITE);
    stage->playerHat->SetActive(false);

    ParkBall(scene);
    MiscManager::HideBannerAd();
    const MatchManager& match = *scene.matchManager;
    if (!HoldsCeremony(match.GetCurrentMatchFormat(), isTournamentFinals,
                       winningTeam.id == match.GetPlayerTeamId(),
                       MoMPlayer.id == MatchManager::GetCareerBatsmanId()))
        return callback();
    routine.Stop();
    scene.cameraManager->node->SetActive(false);
    SetCostume(MoMPlayer, winningTeam);
    SetFaceTexture(MoMPlayer);
    SetPlayerInfo(MoMPlayer, winningTeam, TopScorerInfo);
    const std::string userType = Preferences::GetString("PREFS_LAST_SEL_PLAYER_TEAM_TYPE", "ODI");
    const int storedFormat = Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH);
    routine = StartRoutine(
        Ceremony(PlanCeremony(storedFormat, userType, isTournamentFinals, StoredCareerMatchType()),
                 winningTeam, std::move(callback)));
}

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
    scene.cameraManager->node->SetActive(true);
    ScenePresentationCeremony->SetActive(false);
    callback();
}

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
    stage->figure->Dress(user ? Kit::OfUser() : Kit::OfOpponent(), Looks::Of(MoMPlayer));
    stage->figure->SetTeamType(team.teamType);
    // The side's own costume, by the kit names of the team documents; a side without one keeps the kit.
    stage->figure->WearCostume(GameData::CostumeFolder(MoMPlayer.teamType) + MoMPlayer.teamId + "/" +
                               GameData::CostumeName(MoMPlayer.teamType, false));
}

void PresentationCeremonyCutScene::SetFaceTexture(const Player& playerProfile) {
    if (!stage->skinMesh) return;
    stage->figure->WearLooks(Looks::Of(playerProfile));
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

void PresentationCeremonyCutScene::PlayClip(const std::string& list) {
    currentList = list;
    // The cap presentation is staged about the middle of the ground.
    const Ref<Node> subject = list == "dressingRoomHappyCeleb"
                                  ? ScenePresentationCeremony->Find("DressingRoom")
                              : list == "bikeCeleb"            ? ScenePresentationCeremony->Find("Bike")
                              : list == "capPresentationCeleb" ? nullptr
                                                               : stage->node;
    camAnim->Play(Random().Pick(CeremonyClips(list)), subject);
}

void PresentationCeremonyCutScene::BuildTrophy(int matchFormat) {
    const std::string name = CupName(matchFormat, StoredCareerMatchType());
    Cup = stage->node->AddChild("trophies/" + name, {0, 1.5f, 2.5f});
    Instantiate("grounds/cup", Cup);
    // Each cup keeps the gleam of gold under its own colour.
    for (Material* gold : FindMaterials(*Cup, "Gold"))
        gold->tint = Lerp(CupColours().at(name), colors::WHITE, 0.45f);
}

void PresentationCeremonyCutScene::DressForSide(Figure& figure, const Team& side, const Looks& looks) const {
    const MatchManager& match = *scene.matchManager;
    const TeamRole user = match.PlayerTeam();
    const TeamRole other = user == TeamRole::Batting ? TeamRole::Bowling : TeamRole::Batting;
    figure.SetTeamType(side.teamType);
    figure.Dress(match.SideKit(side.id == match.GetPlayerTeamId() ? user : other), looks);
}

void PresentationCeremonyCutScene::BuildBike(const Team& winners) {
    // Along +z, the way the rider faces: two wheels, the frame and tank between them, a seat and the bars.
    const Ref<Node> bike = ScenePresentationCeremony->AddChild("Bike", {0, 0, 30});
    const float WHEEL_RADIUS = Staging().wheelRadius;
    for (float end : {-5.0f, 5.0f}) {
        const Ref<Node> wheel = Slab(bike, "Wheel", {0, WHEEL_RADIUS, end}, {0, 90, 0},
                                     Vec2(2 * WHEEL_RADIUS), Color(0.08f, 0.08f, 0.09f));
        const Ref<SpriteRenderer> tyre = wheel->Get<SpriteRenderer>();
        tyre->texture = Disc();
        tyre->blend = Blend::Cutout;
    }
    Slab(bike, "Frame", {0, 3.6f, 0}, {0, 90, 0}, {9, 2.6f}, Color(0.75f, 0.1f, 0.12f));
    Slab(bike, "Tank", {0, 5.2f, 1.8f}, {90, 0, 0}, {1.6f, 3.4f}, Color(0.85f, 0.15f, 0.15f));
    Slab(bike, "Seat", {0, 5.3f, -1.6f}, {90, 0, 0}, {1.6f, 3.2f}, Color(0.1f, 0.1f, 0.1f));
    Slab(bike, "Bars", {0, 8.4f, 4.4f}, {0, 0, 0}, {4.6f, 0.4f}, Color(0.7f, 0.7f, 0.72f));
    Slab(bike, "Fork", {0, 6, 4.8f}, {0, 90, 0}, {0.5f, 5}, Color(0.7f, 0.7f, 0.72f));
    const Ref<Figure> rider = Figure::Create(bike, Figure::Outfit::Fielder, "Rider");
    rider->node->SetLocalPosition({0, 0, 0});
    DressForSide(*rider, winners, winners.players.empty() ? Looks() : Looks::Of(winners.players.front()));
    if (rider->animator && rider->animator->HasClip(bikeAnimationStr))
        rider->animator->Play(bikeAnimationStr);
}

void PresentationCeremonyCutScene::BuildDressingRoom(bool userSideWon) {
    const Ref<Node> room = ScenePresentationCeremony->AddChild("DressingRoom", DRESSING_ROOM_PLACE);
    room->SetParent(scene.gameScene);
    room->SetPosition(DRESSING_ROOM_PLACE);
    room->SetParent(ScenePresentationCeremony);
    // A room round the camera's whole path, so that nothing of the ground outside shows through.
    constexpr float WIDTH = 90, HEIGHT = 30, BACK = -15, FRONT = 95;
    constexpr float DEPTH = FRONT - BACK, MIDDLE = (FRONT + BACK) / 2;
    const Color walls(0.78f, 0.74f, 0.66f), lockers(0.22f, 0.32f, 0.5f);
    Slab(room, "Floor", {0, 0, MIDDLE}, {90, 0, 0}, {WIDTH, DEPTH}, Color(0.45f, 0.3f, 0.2f));
    Slab(room, "Carpet", {0, 0.05f, -2}, {90, 0, 0}, {44, 20}, Color(0.55f, 0.12f, 0.14f));
    Slab(room, "Ceiling", {0, HEIGHT, MIDDLE}, {-90, 0, 0}, {WIDTH, DEPTH}, Color(0.9f, 0.9f, 0.88f));
    Slab(room, "Wall", {0, HEIGHT / 2, BACK - 0.2f}, {0, 0, 0}, {WIDTH, HEIGHT}, walls);
    Slab(room, "FrontWall", {0, HEIGHT / 2, FRONT}, {0, 180, 0}, {WIDTH, HEIGHT}, walls);
    for (const float side : {-1.0f, 1.0f}) {
        Slab(room, "SideWall", {side * WIDTH / 2, HEIGHT / 2, MIDDLE}, {0, 90, 0}, {DEPTH, HEIGHT}, walls);
        // A row of lockers along each side, nearest the bench.
        for (int locker = 0; locker < 6; ++locker) {
            Slab(room, "Locker", {side * (WIDTH / 2 - 0.3f), 7, BACK + 4 + 5.5f * locker}, {0, 90, 0},
                 {4.8f, 14}, lockers);
        }
    }
    // The back wall shows the user's side's theme; a side without one leaves it plain.
    const Ref<Node> wall = Slab(room, "BackWall", {0, 8, -15}, {0, 0, 0}, {40, 16}, colors::WHITE);
    const TexturePtr theme =
        Texture::TryLoad(ToLower(std::string(GameData::DIR_DRESSING_ROOM_THEME) +
                                 scene.matchManager->GetPlayerTeamId() + "_dressingroom"));
    if (theme) {
        wall->Get<SpriteRenderer>()->texture = theme;
    } else {
        wall->Get<SpriteRenderer>()->color = Color(0.2f, 0.3f, 0.6f);
    }
    Slab(room, "Bench", {0, 1.5f, -12}, {90, 0, 0}, {30, 2}, Color(0.6f, 0.45f, 0.3f));
    const Team& userSide = scene.matchManager->GetGamePlayer().GetMyCurrentTeam();
    const std::vector<Player>& squad = userSide.players;
    for (int seat = 0; seat < 5; ++seat) {
        const Ref<Figure> player = Figure::Create(room, Figure::Outfit::Fielder, "TeamMate");
        player->node->SetLocalPosition({-12 + 6.0f * seat, 0, -8 + 2.0f * (seat % 2)});
        // The user's own side in its team kit, each in his own looks.
        DressForSide(*player, userSide, seat < std::ssize(squad) ? Looks::Of(squad[seat]) : Looks());
        // Celebrating, or sitting out a lost final.
        const char* mood = userSideWon ? "celebrate" : "dejected";
        if (player->animator && player->animator->HasClip(mood)) player->animator->Play(mood);
    }
}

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
        if (active == fielders.end()) return;
        lifter = *active;
        Cup->SetParent(lifter->node->GetInChildren<Figure>()->RightHand());
        Cup->SetLocalPosition(Vec3(0));
        Cup->SetLocalRotation(NO_ROTATION);
    }
    lifter->TakeStage(NumberedClip("cut_cup", 1));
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
    running = true;
    ScenePresentationCeremony->SetActive(true);
    // The batsmen of the last ball would stand on the stage.
    scene.battingController->SetActive(false);
    const int storedFormat = Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH);
    const bool street = IsStreetSide(Preferences::GetString("PREFS_LAST_SEL_PLAYER_TEAM_TYPE", "ODI"));
    for (size_t index = 0; index < steps.size(); ++index) {
        const CeremonyStep& step = steps[index];
        if (index == 0) {
            scene.fielderController->Enable(street && steps.size() == 1);
            PanelMoMInfo->SetActive(true);
            PanelMoMInfo->alpha = 0;
            PlayClip(step.list);
            // The panel fades in while the award holds; every wait is on the game clock, and nothing skips
            // it.
            float held = 0;
            while (held < step.hold) {
                co_await NextFrame();
                held += Time::Delta();
                PanelMoMInfo->alpha = std::min(1.0f, PanelMoMInfo->alpha + Time::Delta());
            }
            co_await Seconds(TAIL_TIME);
            PanelMoMInfo->SetActive(false);
            if (steps.size() > 1 && scene.matchManager->GetCurrentMatchFormat() == GameData::ODI_SERIES) {
                const std::optional<Team> seriesWinner = SeriesWinner(winningTeam);
                if (!seriesWinner) break;
                winningTeam = *seriesWinner;
            }
            continue;
        }
        if (step.list == "bikeCeleb") {
            scene.soundManager->PlaySound(SoundType::BikeCeleb, true, false);
            BuildBike(winningTeam);
            HideGroundCrew();
            FieldingPoses(*scene.fielderController).CutSceneBikeRideCeleb();
        } else if (step.list == "dressingRoomHappyCeleb") {
            fireworks->SetActive(false);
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
            stage->figure->SetActive(false);
            BuildTrophy(storedFormat);
            FieldingPoses(*scene.fielderController).CutSceneFieldersCupCelebration([this] { return Cup; });
            LiftCupOnPodium();
        }
        PlayClip(step.list);
        co_await Seconds(step.hold);
    }
    running = false;
    callback();
}

void StartMatchCeremony(const MatchShow& scene, const MatchEnding& ending,
                        const std::optional<Score::BatsmanScore>& award, std::function<void()> then) {
    if (ending.result == ResultForUser::Tied || !award || !scene.presentationCeremonyCutScene) return then();
    const Player winner = MatchManager::GetPlayer(award->id, ending.winningTeam.players);
    const bool finals = Preferences::GetInt("PREFS_IS_TOURNAMENT_FINALS", 0) == 1;
    scene.presentationCeremonyCutScene->StartPresentationCeremony(ending.winningTeam, winner, *award, finals,
                                                                  std::move(then));
}

}  // namespace game

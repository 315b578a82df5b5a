/*
 * Drives the ground's show: the crowd's picture frames, the LED boards and scoreboards, the
 * turning of the ground and the mascot's dance. `OnBind` builds the screens and loads the
 * pictures, and the later methods only swap textures, texts and active states on what it stored.
 * `OnUpdate` refreshes the old board and steps the crowd, while boundaries, duel scores and ground
 * rotation arrive through callbacks held from `OnEnable` to `OnDisable`. `isCelebrating` is
 * shared: it selects the crowd's set of frames and whether the LED boards show a score picture.
 */
#include "game/match/show/ambience/character_animation.h"

#include "base/random.h"
#include "engine/host/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/scoring/score.h"
#include "game/match/show/ambience/mascot.h"
#include "game/match/show/ambience/stadium_manager.h"
#include "game/match/show/ambience/uv_scrolling_dynamic_adboard.h"
#include "game/match/show/cameras/match_camera.h"
#include "game/match/show/hud/bowler_selector.h"
#include "game/match/show/marks/six_distance_meter.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr int CROWD_FRAMES = 4;
constexpr float CROWD_FRAME_TIME = 0.25f;
constexpr float PITCH_OFFSET = 0.5f;
// Takes the place of a run count as the key of the "out" picture; being negative, it cannot clash
// with real runs.
constexpr int WICKET_RUNS = -5;

constexpr Vec2 SCREEN_SIZE{176, 99};
constexpr Color SCORE_GOLD = Color::FromHex(0xFFD84A);

constexpr float MASCOT_DISTANCE = 430;
constexpr float MASCOT_FOV = 46;
/// In front of the mascot, from his feet.
constexpr Vec3 MASCOT_VIEWPOINTS[] = {{-110, 30, 330}, {120, 45, 320}, {0, 70, 350}};

// `picture` may be null: the LED score sprites start that way and get their texture from
// `UpdateLEDBoard`.
Ref<SpriteRenderer> AddPicture(Node& screen, TexturePtr picture) {
    const Ref<SpriteRenderer> sprite = screen.AddChild("Picture")->Add<SpriteRenderer>(picture, SCREEN_SIZE);
    sprite->blend = Blend::Opaque;
    return sprite;
}

// The text sits 2 units off its parent along z, so it does not share a plane with the picture.
Ref<WorldText> AddLettering(Node& screen, std::string text, Vec2 place, float height, Color color) {
    const Ref<WorldText> lettering = screen.AddChild("Lettering", {place, -2})->Add<WorldText>();
    lettering->text = std::move(text);
    lettering->height = height;
    lettering->color = color;
    return lettering;
}

void HoldNextBall(bool hold) {
    if (const Ref<MatchManager> match = CurrentShow().matchManager) match->isCameraEffectsPlaying = hold;
}

}  // namespace

CharacterAnimation::CharacterAnimation(Ground ground, int rotationIndex)
    : ground(std::move(ground)), rotationIndex(rotationIndex) {}

void CharacterAnimation::OnBind() {
    BuildScreens();
    BuildOldBoard();
    // Must follow `BuildScreens`, which fills the lists it walks. No picture has the key 0, so the
    // boards start on the welcome.
    UpdateLEDBoard(false, 0);

    crowd = ground.scenery->Find<MeshRenderer>("People");
    for (int frame = 0; frame < CROWD_FRAMES; ++frame) {
        normalSprites.push_back(Texture::Load(fmt::format("{}watching_{}", ground.folder, frame)));
        celebrationSprites.push_back(Texture::Load(fmt::format("{}cheering_{}", ground.folder, frame)));
    }

    kingKong = Mascot::Create(AXIS_FORWARD * (IsOddStadium() ? -MASCOT_DISTANCE : MASCOT_DISTANCE));
    // The camera hangs from the mascot's node, so the viewpoints are offsets from him and hold at
    // whichever end he stands.
    kingKongCamera = AddGroundCamera(*kingKong->node->AddChild("Camera"), MATCH_CAMERA_DEPTH + 2);
    kingKongCamera->fieldOfView = MASCOT_FOV;
}

void CharacterAnimation::BuildScreens() {
    constexpr float COLUMN = 43;
    const int overs = Preferences::GetInt(GameData::PREFS_MATCH_OVERS, GameData::QUICKMATCH_OVERS[1]);
    const int format = Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH);
    const bool duel = format == GameData::QUICK_MATCH || format == GameData::MULTIPLAYER_SCORE;
    constexpr float VENUE_LINE = -12, VENUE_HEIGHT = 34, VENUE_WIDTH = 160;
    /// Of a capital, as a share of its height.
    constexpr float LETTER_WIDTH = 0.55f;
    const std::string venue = VenueOfThisMatch();
    // The venue's width for a letter height of 1, used to shrink long names to fit. Twenty letters
    // give 11, and 160 / 11 is a height of about 14.5; five give 2.75, which would allow 58, so
    // the limit of 34 applies. Counting at least one letter avoids dividing by zero for an empty
    // name.
    const float width = LETTER_WIDTH * std::max<float>(1, float(venue.size()));
    ledPictures = {{4, Texture::Load("grounds/led_four")},
                   {6, Texture::Load("grounds/led_six")},
                   {WICKET_RUNS, Texture::Load("grounds/led_out")}};
    for (int end : {1, 2}) {
        Node& led = *ground.scenery->Find(fmt::format("LedBoard{}", end));
        // The picture leaves a gap under its "WELCOME TO" for the venue, which every ground may stand for.
        const Ref<SpriteRenderer> welcome = AddPicture(led, Texture::Load(ground.folder + "welcome"));
        AddLettering(*welcome->node, venue, {0, VENUE_LINE}, std::min(VENUE_HEIGHT, VENUE_WIDTH / width),
                     SCORE_GOLD);
        obj_LEDsprites.push_back(welcome);
        obj_Scores.push_back(AddPicture(led, nullptr));

        // The board of two players' totals belongs to the duel; the older formats show the ground's holding
        // picture there.
        Node& board = *ground.scenery->Find(fmt::format("ScoreBoard{}", end));
        // Outside a duel `scoreBoards` stays empty, and `UpdateScoreForTeams` then has nothing to
        // write to.
        if (!duel) {
            AddPicture(board, Texture::Load(ground.folder + "big_screen"));
            continue;
        }
        AddPicture(board, Texture::Load("grounds/score_board"));
        AddLettering(board, "PLAYER", {-COLUMN, 34}, 23, colors::WHITE);
        AddLettering(board, "OPPONENT", {COLUMN, 34}, 23, colors::WHITE);
        scoreBoards.push_back(
            {AddLettering(board, "0/0", {-COLUMN, 0}, 42, colors::WHITE),
             AddLettering(board, "0/0", {COLUMN, 0}, 42, colors::WHITE),
             AddLettering(board, fmt::format("OVER 1 OF {}", overs), {0, -36}, 25, SCORE_GOLD)});
    }
}

void CharacterAnimation::BuildOldBoard() {
    // The three black cells of its picture, in the face's units.
    constexpr float CELL_X = 17.8f;
    constexpr float CELL_Y = -7.6f;
    constexpr float FIGURE_HEIGHT = 9;
    const Ref<Node> face = ground.scenery->Find("OldScoreBoardFace");
    // A ground without this board leaves `oldBoardCells` empty, which `ShowInningsOnOldBoard`
    // takes as a sign to do nothing.
    if (!face) return;
    // Left to right the cells are runs, wickets and overs, the order in which
    // `ShowInningsOnOldBoard` lists its figures.
    for (const float x : {-CELL_X, 0.0f, CELL_X})
        oldBoardCells.push_back(AddLettering(*face, "0", {x, CELL_Y}, FIGURE_HEIGHT, colors::WHITE));
}

// Negative figures are shown as 0. Overs drop the point when complete: with six balls to an over,
// 24 balls read "4" and 27 read "4.3".
void CharacterAnimation::ShowInningsOnOldBoard(int runs, int wickets, int ballsBowled) {
    if (oldBoardCells.size() != 3) return;
    const int balls = std::max(ballsBowled, 0);
    const std::string figures[] = {
        std::to_string(std::max(runs, 0)), std::to_string(std::max(wickets, 0)),
        balls % BALLS_PER_OVER == 0 ? std::to_string(balls / BALLS_PER_OVER)
                                    : fmt::format("{}.{}", balls / BALLS_PER_OVER, balls % BALLS_PER_OVER)};
    for (size_t cell = 0; cell < oldBoardCells.size(); ++cell) {
        // This runs on every update while there is a score controller, so a text is written only
        // when it has changed.
        if (oldBoardCells[cell]->text != figures[cell]) oldBoardCells[cell]->text = figures[cell];
    }
}

void CharacterAnimation::OnEnable() {
    // These callback lists belong to their classes, not to this object, so each `Add` needs its
    // `Remove` in `OnDisable`.
    MultiplayerGameManager::onLEDScoreUpdateCallBack.Add(this, &CharacterAnimation::UpdateScoreForTeams);
    UVScrollingDynamicAdboard::onHittingBoundaryCallBack.Add(this, &CharacterAnimation::OnBoundaryHit);
    BowlerSelector::OnRotateGroundCallBack.Add(this, &CharacterAnimation::RotateGround);
}

void CharacterAnimation::OnDisable() {
    MultiplayerGameManager::onLEDScoreUpdateCallBack.Remove(this);
    UVScrollingDynamicAdboard::onHittingBoundaryCallBack.Remove(this);
    BowlerSelector::OnRotateGroundCallBack.Remove(this);
}

void CharacterAnimation::OnApplicationPause(bool paused) {
    if (UserDeckManager::Instance) UserDeckManager::Instance->UserBusyStatusChange(!paused);
}

void CharacterAnimation::OnUpdate() {
    if (const Ref<ScoreController> book = CurrentShow().scoreController) {
        const Score& score = book->GetScore();
        ShowInningsOnOldBoard(score.RunsTaken(), score.Wickets(), score.BallsComplete());
    }
    // With the animation switched off the countdown is not touched either, so it resumes where it
    // stopped.
    if (!GameData::AudienceAnimationEnabled || (untilNextFrame -= Time::Delta()) > 0) return;
    untilNextFrame = CROWD_FRAME_TIME;
    const std::vector<TexturePtr>& sprites = isCelebrating ? celebrationSprites : normalSprites;
    const int last = static_cast<int>(sprites.size()) - 1;
    // The frames swing back and forth. With four of them, 3 is followed by 2, 1, 2 and 3 again, so
    // frame 0 is not returned to once left. Both sets have the same length, so `index` carries
    // over when the crowd starts or stops celebrating.
    direction = index >= last ? -1 : index <= 1 ? 1 : direction;
    index = std::clamp(index + direction, 0, last);
    crowd->material.texture = sprites[index];
}

void CharacterAnimation::UpdateScoreForTeams(const std::string& playerScore, const std::string& oppoScore,
                                             const std::string& overs) {
    if (!UserDeckManager::Instance) return;
    for (const ScoreBoardTexts& board : scoreBoards) {
        board.playerScore->text = playerScore;
        board.oppoScore->text = oppoScore;
        board.oversCount->text = overs;
    }
}

void CharacterAnimation::OnBoundaryHit(int runs) {
    if (runs == 4) {
        OnHitting4();
    } else if (runs == 6) {
        OnHitting6();
    } else {
        OnNormal();
    }
    // Comes last because it reads `isCelebrating`, which the calls above may change.
    UpdateLEDBoard(isCelebrating, runs);
}

// Runs without a picture clear the score's texture: 6 finds the six, while 0 finds nothing.
void CharacterAnimation::UpdateLEDBoard(bool show, int runs) {
    const auto picture = std::ranges::find(ledPictures, runs, &std::pair<int, TexturePtr>::first);
    for (const Ref<SpriteRenderer>& welcome : obj_LEDsprites) welcome->SetActive(!show);
    for (const Ref<SpriteRenderer>& score : obj_Scores) {
        score->SetActive(show);
        score->texture = picture == ledPictures.end() ? nullptr : picture->second;
    }
}

void CharacterAnimation::RotateGround() {
    ground.scenery->SetRotation(ground.scenery->Rotation() * Euler(0, 180, 0));
    // The pitch's offset is set outright rather than added, so repeated turns do not make it
    // drift.
    ground.scenery->Find("Pitch")->SetLocalPosition(AXIS_FORWARD *
                                                    (IsOddStadium() ? PITCH_OFFSET : -PITCH_OFFSET));
    ChangeLight();
}

void CharacterAnimation::ChangeLight() {
    // Each light flips its own state, so lights that started on and lights that started off change
    // places.
    for (const Ref<Node>& light : ground.lights) light->SetActive(!light->IsActiveSelf());
}

void CharacterAnimation::ShowKingKongAnim() {
    // Sets the flag and tests its old value in one step, so a request made during a dance is
    // ignored.
    if (std::exchange(animIsPlaying, true)) return;
    HoldNextBall(true);
    // Its label would hang in the air wherever the ball came down.
    if (const Ref<SixDistanceMeter> meter = CurrentShow().sixDistanceMeter) meter->HideSixDistance();
    kingKongCamera->node->SetLocalPosition(Random().Pick(MASCOT_VIEWPOINTS));
    kingKongCamera->node->LookAt(kingKong->node->Position() + AXIS_UP * Mascot::HEIGHT * 0.62f);
    kingKong->SetActive(true);
    // `ResetKingKongCam` does not stop the timer. If it ended the last dance early, that timer
    // could still be waiting and would cut this one short.
    stopRoutine.Stop();
    stopRoutine = StartRoutine(StopKingKongAnim());
}

Routine CharacterAnimation::StopKingKongAnim() {
    co_await RealSeconds(Mascot::DANCE_TIME);
    // The dance may already have been ended by a direct call to `ResetKingKongCam`.
    if (animIsPlaying) ResetKingKongCam();
}

// Clearing the flag lets the mascot be shown again, and the hold that `ShowKingKongAnim` put on
// the match is released here.
void CharacterAnimation::ResetKingKongCam() {
    animIsPlaying = false;
    kingKong->SetActive(false);
    HoldNextBall(false);
}

}  // namespace game

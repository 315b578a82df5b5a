// The life of a stadium: its score boards and LED pictures, the crowd, the half turn between overs, and the
// mascot. It listens to the duel, the perimeter boards and the bowler list; only the mascot is called for
// directly.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/core/stadium_parts.h"
#include "game/match/show/ambience/ground.h"

namespace game {

class Mascot;

class CharacterAnimation final : public StadiumLife {
public:
    /// The parity of `rotationIndex` chooses the pitch's offset and the mascot's end of the ground.
    CharacterAnimation(Ground ground, int rotationIndex);

    void UpdateScoreForTeams(const std::string& playerScore, const std::string& oppoScore,
                             const std::string& overs);
    /// The hand-turned board's three cells: the innings in progress, as the score book has it.
    void ShowInningsOnOldBoard(int runs, int wickets, int ballsBowled);
    void OnBoundaryHit(int runs);
    /// The picture for 4, 6 or -5 runs, or else the welcome.
    void UpdateLEDBoard(bool show, int runs);
    void RotateGround();
    /// The sun changes ends with the ground.
    void ChangeLight();

    // The crowd's frames: a four and a six bring the one cheering set.
    void OnHitting4() { isCelebrating = true; }
    void OnHitting6() { isCelebrating = true; }
    void OnNormal() { isCelebrating = false; }

    /// The next ball waits until he has gone.
    void ShowKingKongAnim() override;
    void ResetKingKongCam() override;
    bool IsMascotShowing() const { return animIsPlaying; }

private:
    struct ScoreBoardTexts {
        Ref<WorldText> playerScore;
        Ref<WorldText> oppoScore;
        Ref<WorldText> oversCount;
    };

    void OnBind() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }

    void BuildScreens();
    void BuildOldBoard();
    Routine StopKingKongAnim();
    bool IsOddStadium() const { return rotationIndex % 2 == 1; }

    Ground ground;
    int rotationIndex;

    std::vector<ScoreBoardTexts> scoreBoards;
    /// Total, wickets and overs; none on a ground that keeps no such board.
    std::vector<Ref<WorldText>> oldBoardCells;
    std::vector<Ref<SpriteRenderer>> obj_Scores;
    std::vector<Ref<SpriteRenderer>> obj_LEDsprites;
    std::vector<std::pair<int, TexturePtr>> ledPictures;

    Ref<MeshRenderer> crowd;
    std::vector<TexturePtr> normalSprites;
    std::vector<TexturePtr> celebrationSprites;
    bool isCelebrating = false;
    float untilNextFrame = 0;
    int index = 0;
    int direction = 1;

    Ref<Mascot> kingKong;
    Ref<Camera> kingKongCamera;
    RoutineHandle stopRoutine;
    bool animIsPlaying = false;
};

}  // namespace game

// Which shot answers which ball: the table of shots by angle and length, and the angles a batsman aims
// between. Angles are a right-hander's; a left-hander reads the table mirrored.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/match/play/batting/batting_types.h"

namespace game {

struct ShotProperty {
    BallLength ballLength;
    PlayType strokeType;
    PlayType loftType;
};

/// One row of the table, for `fromAngle` up to but not including `toAngle`.
struct Shot {
    float fromAngle;
    float toAngle;
    std::vector<ShotProperty> shotProperties;
};

std::span<const Shot> GetShotsList();

/// The first row that holds the angle and knows the length answers; `None` when there is no such row.
PlayType FindPlayType(std::span<const Shot> table, float angle, BallLength length, bool isLoft,
                      bool isLeftHand);

/// Both shots for an angle. Here a row holds its `toAngle` too.
std::optional<ShotProperty> GetShotsForAngles(std::span<const Shot> table, float angle, BallLength length);
/// Both shots of the row that spans exactly these angles.
std::optional<ShotProperty> GetShotsForAngles(std::span<const Shot> table, float fromAngle, float toAngle,
                                              BallLength length);

/// Whether the shot sends the ball into the air.
bool IsLoftDrive(PlayType playType);

/// What a batsman falls back on when the table has no shot for him.
PlayType DefenceAgainst(BallLength length);

/// Whole degrees from `low` up to but not including `high`.
struct AngleRange {
    int low;
    int high;

    bool operator==(const AngleRange&) const = default;
};

/// The direction buttons are sides of the world, not of the batsman: from behind him, right is -x.
enum class ShotSide { Left = -1, Right = 1 };

/// Where a shot to that side can go, given the length and the x of the ball's line.
AngleRange ShotAngles(ShotSide side, BallLength length, float lineX);

/// From the second bouncer of an over, each is hooked to this angle whatever the batsman meant.
inline constexpr float HOOK_ANGLE = 100;

bool MustHook(int bouncersThisOver, BallLength length, bool isSpin);

}  // namespace game

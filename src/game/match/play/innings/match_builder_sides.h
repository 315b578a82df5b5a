// The three sides of play's half, each with its players, its places and its controls, in the order the
// builder makes them: the fielders first, since the bowler is one of them.
#pragma once

namespace game {

class ShowHalf;
struct MatchScene;

void AddFieldingSide(MatchScene& scene, ShowHalf& show);
void AddBowlingSide(MatchScene& scene, ShowHalf& show);
void AddBattingSide(MatchScene& scene, ShowHalf& show);

}  // namespace game

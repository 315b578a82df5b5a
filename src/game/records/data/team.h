// A team and a squad player as the match sees them: plain values, passed by copy.
// XMLGamePlayers builds them, from cards for a match and from the team document for the team lists.
#pragma once

#include <string>
#include <vector>

namespace game {

inline constexpr int ELEVEN = 11;
/// A batting or bowling skill from here up makes a batsman or a bowler.
inline constexpr int SPECIALIST_SKILL = 50;

struct Player {
    int id = 0;
    int battingOrder = 0;  ///< From 1.
    std::string country;
    std::string name;  ///< Upper case.
    bool isCaptain = false;
    bool isWicketKeeper = false;
    std::string battingStyle;  ///< "Right" or "Left".
    std::string bowlingStyle;  ///< "Right" or "Left".
    float battingSkill = 0;
    float bowlingSkill = 0;
    std::string bowlingType;  ///< "fast", "medfast", "offspin", "legspin", or "na".
    std::string faceId;
    std::string jerseyName;
    int jerseyNum = 0;
    std::string skillSprite;  ///< Resource path of the role icon.

    int matches_played = 0;
    int matches_won = 0;
    int total_runs = 0;
    int high_score = 0;
    int fours = 0;
    int sixers = 0;
    int fifties = 0;
    int hundreds = 0;
    float avg_strike_rate = 0;
    int mom_awards = 0;

    std::string teamType;
    std::string teamId;
    bool unlocked = false;

    float bat_Spin = 0, bat_Slow = 0, bat_Medium = 0, bat_Fast = 0, bat_Swing = 0;
    float bow_Spin = 0, bow_Slow = 0, bow_Medium = 0, bow_Fast = 0, bow_Swing = 0;
    int levelNo = 0;
    int gradeVal = 0;  ///< A `CardLevel` value.

    std::string skinToneCountry;
    std::string faceHair_ID;
    std::string hairStyle_ID;
    std::string hairColor_ID;
};

struct Team {
    std::string id;  ///< In a match, "IND" is the user's side and "AUS" the opponent's.
    std::string name;
    std::string country;
    std::string teamType;
    std::string flag;  ///< Resource path of the flag; empty for none.
    int battingRank = 0;
    int bowlingRank = 0;
    std::vector<Player> players;  ///< The current eleven, in batting order; empty in the team lists.
};

/// Resource path of the role icon for two skills. Whoever knows a player to be the keeper shows
/// KEEPER_SPRITE.
const char* GetSkillSprite(float battingSkill, float bowlingSkill);
inline constexpr const char* KEEPER_SPRITE = "sprites/ui_icons/ui_wicketkeeper_batsman";

}  // namespace game

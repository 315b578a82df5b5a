// The game's constants, and the few run-time globals that one scene hands to the next.
// Stadium, colour and costume tables are in look_tables.h, the career's in career_tables.h.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/records/data/computer_opponent.h"
#include "game/records/data/match_formats.h"
#include "game/records/data/preference_keys.h"

namespace game::GameData {

/// Normal play runs a tenth faster than real time; whoever pauses or slows it comes back to this.
inline constexpr float DEFAULT_TIME_SCALE = 1.1f;
inline constexpr int TARGET_FPS = 70;

inline constexpr const char* APP_VERSION = "1.3.8";
inline constexpr const char* XML_VERSION = "1";
inline constexpr const char* SAVED_XML_TAG = "v216";
inline constexpr const char* BAT_KIT_PATH = "NewBats/";
inline constexpr const char* FREE_STADIUM_ID = "4";

// Deployment
inline constexpr const char* BUNDLE_ID = "org.example.cricket";
inline constexpr const char* SUPPORT_EMAIL_ID = "support@cricket.example";
inline constexpr const char* URL_PLAYSTORE = "https://cricket.example/get/android";
inline constexpr const char* URL_APPSTORE = "https://cricket.example/get/ios";
inline constexpr const char* URL_SHORTEN_PLAYSTORE = "https://cricket.example/get";
inline constexpr const char* ANDROID_RATING_URL = "https://cricket.example/rate/android";
inline constexpr const char* IOS_RATING_URL = "https://cricket.example/rate/ios";
/// A private room's invitation is the first half, the room's name and the second half.
inline constexpr const char* DEEPLINKING_ROOMID_SHARE_PART1 =
    "https://link.cricket.example/?link=https://cricket.example/joingame%3D";
inline constexpr const char* DEEPLINKING_ROOMID_SHARE_PART2 = "/&apn=org.example.cricket&efr=1";

// Platforms
inline constexpr int ANDROID = 1, IOS = 2, WINDOWS = 3, OTHERS = 4;

// Difficulty. The name arrays here and below are indexed by code - 1.
inline constexpr int DIFF_EASY = 1, DIFF_MEDIUM = 2, DIFF_HARD = 3;
inline constexpr std::array DIFFICULTY_NAMES{"EASY", "MEDIUM", "HARD"};
inline constexpr std::array DIFFICULTIES{"Easy", "Medium", "Hard"};

// Match time
inline constexpr int TIME_DAY = 1, TIME_NIGHT = 2, TIME_DAY_OVERCAST = 3, TIME_NIGHT_OVERCAST = 4;
inline constexpr int TIME_AFTERNOON = 5, TIME_EVENING = 6, TIME_DUSK = 7;
inline constexpr std::array MATCH_TIME_NAMES{
    "DAY", "NIGHT", "OVERCAST (DAY)", "OVERCAST (NIGHT)", "AFTERNOON", "EVENING", "DUSK"};
inline constexpr std::array TIME{"Day", "Night", "Overcast"};
extern const std::map<int, std::string> MATCHTIME_NAMES;

// Pitch
inline constexpr int PITCH_GREEN = 1, PITCH_DEAD = 2, PITCH_DUSTY = 3, PITCH_COMMON = 4;
inline constexpr std::array PITCH_TYPE_NAMES{"GREEN", "DEAD", "DUSTY", "NORMAL"};

// Settings
inline constexpr int COMM_ENGLISH = 1, COMM_HINDI = 2;
inline constexpr int BATSMAN_PRO_CAM = 1, BATSMAN_BROADCAST_CAM = 2;
inline constexpr int BOWLER_PRO_CAM = 1, BOWLER_BROADCAST_CAM = 2;

// Bats
inline constexpr int KIT_LEVEL0 = 0, KIT_LEVEL1 = 1, KIT_LEVEL2 = 2, KIT_LEVEL3 = 3, KIT_SUPER = 4;
inline constexpr int MYC_BAT1 = 101, MYC_BAT2 = 102, MYC_BAT3 = 103, MYC_BAT4 = 104;
inline constexpr int MYC_BAT5 = 105, MYC_BAT6 = 106, MYC_BAT7 = 107;

// Team types, keyed by the word that names a group in the team documents
enum class TeamType { ODI, Test, PLC, PPL, BSL, APL, COF, DXI, STREET, SCHOOL, CLUB, STATE, U19, TEAMA };
extern const std::map<std::string, TeamType> TeamTypes;
extern const std::map<std::string, int> TeamsInTeamType;
extern const std::map<std::string, std::string> TEAMTYPE_NAMES;

/// Franchise jersey ids, in the order of the catalogue's franchise teams.
inline constexpr std::array FRANCHISE_JERSEY_IDS{"CSK", "MI", "DC", "PK", "KKR", "RCB", "SRH", "RR"};

// The offline game's economy and progress
inline constexpr int FREE_COINS = 100000;
inline constexpr int FREE_TOKENS = 100;
inline constexpr int MP_NORMAL_TOKENFEE = 1;
inline constexpr int MP_SPL_TOKENFEE = 2;
inline constexpr int MP_EXTRA_TOKENFEE = 3;
inline constexpr int STADIUM_COINS_COST = 50000;
inline constexpr int AUTOSCORE_PER_BALL_COINS = 20;
inline constexpr int MATCH_WINNING_REWARD_PER_BALL = 10;
inline constexpr int MATCH_REWARD_FOR_FOUR = 2;
inline constexpr int MATCH_REWARD_FOR_SIXER = 3;
inline constexpr int CHALLENGE_COINS_REWARD = 10;
inline constexpr int LEVEL_UP_POINTS = 350;
inline constexpr int TOTAL_ENERGY_BARS = 5;
inline constexpr int RAIN_WAIT_SECS = 600;
inline constexpr int COF_UNLOCK_LEVEL = 6;
inline constexpr int WORLD_CUP_20_UNLOCK_LEVEL = 12;
inline constexpr int MYCAREER_UNLOCK_LEVEL = 0;
inline constexpr int AUCTION_PLC_UNLOCK_LEVEL = 5;
inline constexpr int NEW_WORLDCUP_50_UNLOCK_LEVEL = 6;

// Run-time globals. Nothing stores them: a restart brings back the values below.

enum class KVRLive_MatchMode { Local, RandomOpponent, Friend, TournamentPlayer, TournamentLocal };

/// Room matches and friend challenges are both `RandomOpponent`; `friendsRoomName` tells them apart.
inline KVRLive_MatchMode matchMode = KVRLive_MatchMode::RandomOpponent;
/// While not empty, the next online match is played in this private room.
inline std::string friendsRoomName;
inline std::string friendsUserId;
inline int friendsUserProfilePicID = 0;
inline bool isGamePlay_FTUE = false;
inline bool isRematch = false;
/// From the older road's home until the live game's menu opens again, its ways home lead to the older home.
inline bool isOnOlderRoad = false;
inline bool isCardPurchaseHappenedBeforeMatch = false;
inline int TournamentAiWinningValue = 0;

/// The next match goes straight to a computer opponent, without a search for a human.
inline bool isConnectToAI = false;
inline AI_DIFFICULTY aI_DIFFICULTY = AI_DIFFICULTY::AI_Random;
inline PLAYER_CATEGORY player_Category = PLAYER_CATEGORY::Amature;
inline int iAITeamID = 0;
inline int iAIProfilePicID = 0;
/// "name/level" of each card that the computer opponent took in a rematch deal.
inline std::vector<std::string> _AIPurchasedCards;

inline bool isAdShownInHomePage = false;
inline bool isAdsPlaying = false;
inline bool isIpad = false;
inline std::string CurrentCurrencyCode;

// Set together by the graphics-quality set-up
inline bool realTimeShadowEnabled = true;
inline bool fogEnabled = false;
inline bool fireworkParticleEnabled = true;
inline bool AudienceAnimationEnabled = true;
inline bool ambienceObjEnabled = true;
inline bool alphaForAudienceEnabled = true;
inline bool battingParticleEnabled = true;
inline bool ballTrailEnabled = true;
inline bool adBoardAnimationEnabled = true;
inline bool stumpLedEnabled = true;

// From the style names on cards to the avatar's parts
int getHelmetID(std::string_view helmetName);         ///< 0, the default helmet, for an unknown name.
int getSkinToneID(std::string_view skinToneCountry);  ///< 0 for an unknown name.
int getHairStyleID(std::string_view name);            ///< -1 for none.
int getFaceStyleID(std::string_view name);            ///< -1 for none.
int getHairColorID(std::string_view name);            ///< -1 for none.

inline constexpr std::array SKIN_TONES{"asian", "aussie", "england", "newzealand", "westindies", "srilankan"};
inline constexpr std::array HAIR_STYLES{"fendra_hair",   "curly_hair",   "hair_tail",     "normal_hair",
                                        "normal_hair2",  "normal_hair3", "normal_hair4",  "spike_different",
                                        "spike_kolvane", "spike_normal", "spike_ostrand", "tonsure1",
                                        "tonsure2"};
inline constexpr std::array FACE_STYLES{
    "kestrin_beard", "beard_normal_1", "beard_normal_2", "valdor_beard",   "mirrel_mustache",
    "french_beard1", "french_beard2",  "tobrin_beard_1", "tobrin_beard_2", "quenby_beard",
    "brevik_beard",  "tonsure1",       "tonsure2"};
inline constexpr std::array HAIR_COLORS{"black", "brown", "blonde"};

extern const std::array<const char*, 7> loadingTips;
std::string getRandomLoadingText();

}  // namespace game::GameData

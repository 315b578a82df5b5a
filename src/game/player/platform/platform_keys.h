// The names that the game and the phone's services agree on: ad placements, reminders and attribution events.
// MyPluginManager inherits them, so each reads as `MyPluginManager::ADS_KEY_EARN_COINS`.
#pragma once

namespace game {

/// The preference that is set once the player has rated the game, or said never to ask.
inline constexpr const char* PREFS_RATED = "PREFS_RATED";

// The strings are what the services see. A constant can be renamed within the code alone, but a
// changed string no longer matches the placement it stands for.
struct PlacementKeys {
    static constexpr const char* ADS_KEY_EARN_COINS = "earn_coins";
    // The string does not always follow the constant's name, so look up the value here rather than
    // deriving it.
    static constexpr const char* ADS_KEY_REDUCE_UNLOCK_TIMER = "skip_timer";
    static constexpr const char* ADS_KEY_PARALLEL_UNLOCK_TIMER = "unlock_parallel";
    static constexpr const char* ADS_KEY_KIT_BAG_EXTRA_REWARD = "double_coins";
    static constexpr const char* ADS_KEY_WATCH_VIDEO_DAILY_COIN_REWARD = "coins_gift";
    // The two cards have placements of their own, so a caller must pick the one for its card.
    static constexpr const char* ADS_KEY_WATCH_VIDEO_UNLOCK_CARD1 = "card1_video_unlock";
    static constexpr const char* ADS_KEY_WATCH_VIDEO_UNLOCK_CARD2 = "card2_video_unlock";
    static constexpr const char* ADS_KEY_WATCH_VIDEO_PLAY_IPL = "play_ipl_mode";
    // One placement for each of four objectives; a fifth would need a new constant and a placement
    // to match.
    static constexpr const char* OBJECTIVE_ONE_DOUBLE_REWARD = "daily_objective_1";
    static constexpr const char* OBJECTIVE_TWO_DOUBLE_REWARD = "daily_objective_2";
    static constexpr const char* OBJECTIVE_THREE_DOUBLE_REWARD = "daily_objective_3";
    static constexpr const char* OBJECTIVE_FOUR_DOUBLE_REWARD = "daily_objective_4";
};

/// Scheduling under an id replaces the reminder that is pending under it.
struct NotificationIds {
    // The ids run down without a gap from 9998 to 9980, so the next free one is 9979. Each must
    // stay distinct, or one kind of reminder would replace another that is still pending.
    static constexpr int FREE_KIT_NOTIFICATION_ID = 9998;
    static constexpr int KITBAG_OPEN_NOTIFICATION_ID = 9997;
    static constexpr int ROOM_NOTIFICATION_ID = 9996;
    static constexpr int PLAYINGXI_NOTIFICATION_ID = 9995;
    static constexpr int FBLoggedIn_NOTIFICATION_ID = 9994;
    static constexpr int PLAYERUPGRADE_NOTIFICATION_ID = 9993;
    static constexpr int ACHIEVEMENT_KIT_NOTIFICATION_ID = 9992;
    // Apart from the id below, so that both reminders can be pending at once.
    static constexpr int NEXTREWARD_NOTIFICATION_ID = 9991;
    static constexpr int CURRENTREWARD_NOTIFICATION_ID = 9990;
    // Reminders that share this id replace one another, so only the latest stays pending.
    static constexpr int DEFAULT_NOTIFICATION_ID = 9989;
    static constexpr int CARD_DEALS_NOTIFICATION_ID = 9988;
    static constexpr int MILESTONEREWARDS_NOTIFICATION_ID = 9987;
    // Five ids let five of these reminders wait side by side. The id falls as the number rises:
    // number n has id 9987 - n, so number 3 has 9984.
    static constexpr int DAILYOBJECTIVEREMINDER_NOTIFICATION_ID_1 = 9986;
    static constexpr int DAILYOBJECTIVEREMINDER_NOTIFICATION_ID_2 = 9985;
    static constexpr int DAILYOBJECTIVEREMINDER_NOTIFICATION_ID_3 = 9984;
    static constexpr int DAILYOBJECTIVEREMINDER_NOTIFICATION_ID_4 = 9983;
    static constexpr int DAILYOBJECTIVEREMINDER_NOTIFICATION_ID_5 = 9982;
    // This and the next are ids from the same run, though their names lack the ID ending.
    static constexpr int TOURNAMENT_ROUNDSTART_NOTIFICATION = 9981;
    static constexpr int LEADERBOARD_RANK_NOTIFICATION = 9980;
};

/// Names the setting that holds the token, which is the attribution account's to issue.
struct AttributionToken {
    // Not owned. The constants below point to string literals, which last as long as the program.
    const char* setting;
};

// These have a type of their own, so a bare string such as a placement key can't be passed by
// mistake where a token is wanted.
struct AttributionTokens {
    static constexpr AttributionToken RewardedVideoAttributionId{"attribution_rewarded_video"};
    static constexpr AttributionToken FaceBookLoginAttributionId{"attribution_facebook_login"};
    static constexpr AttributionToken GuestLoginAttributionId{"attribution_guest_login"};
    static constexpr AttributionToken AppleLoginAttributionId{"attribution_apple_login"};
    static constexpr AttributionToken InappClickedAttributionId{"attribution_inapp_clicked"};
    static constexpr AttributionToken InappSuccessAttributionId{"attribution_inapp_success"};
    static constexpr AttributionToken InappFailedAttributionId{"attribution_inapp_failed"};
    // The steps are uneven: 1, 10, 20, 30, 40, 50 and then 100. Nothing exists for 60 to 90, so a
    // setting name can't simply be computed from a match count.
    static constexpr AttributionToken Match1CompleteAttributionId{"attribution_match_1_complete"};
    static constexpr AttributionToken Match10CompleteAttributionId{"attribution_match_10_complete"};
    static constexpr AttributionToken Match20CompleteAttributionId{"attribution_match_20_complete"};
    static constexpr AttributionToken Match30CompleteAttributionId{"attribution_match_30_complete"};
    static constexpr AttributionToken Match40CompleteAttributionId{"attribution_match_40_complete"};
    static constexpr AttributionToken Match50CompleteAttributionId{"attribution_match_50_complete"};
    static constexpr AttributionToken Match100CompleteAttributionId{"attribution_match_100_complete"};
    // Each place has its own setting; adding one takes both a constant here and the setting that
    // it names.
    static constexpr AttributionToken UnlockedMumbai{"attribution_unlocked_mumbai"};
    static constexpr AttributionToken UnlockedSydney{"attribution_unlocked_sydney"};
    static constexpr AttributionToken UnlockedLords{"attribution_unlocked_lords"};
    static constexpr AttributionToken UnlockedCapeTown{"attribution_unlocked_cape_town"};
    static constexpr AttributionToken UnlockedDubai{"attribution_unlocked_dubai"};
    static constexpr AttributionToken AdRevenue{"attribution_ad_revenue"};
};

}  // namespace game

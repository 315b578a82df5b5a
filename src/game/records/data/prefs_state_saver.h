// The offline game's purchase and unlock flags, in "psv.xml".
// The flags are texts. Every getter reads the file anew, and answers "false" while there is none.
#pragma once

#include "game/records/data/state_file.h"

namespace game {

// Keeps the purchase and unlock flags as a record of optional texts and answers questions about
// them. PrefsStateSaver hands the record type to StateFile and uses its LoadMatchState; a getter
// picks one member and passes it to Field or Flag. The two differ on a flag that a loaded state
// lacks: Field gives it back as an empty optional, while Flag turns it into "false".
struct PurchaseFlags {
    std::optional<std::string> deviceId, prefs_iap_addon, prefs_iap_remads, prefs_iap_allstadiums,
        prefs_iap_2overs, prefs_iap_5overs, prefs_iap_facepack, prefs_iap_stancepack, prefs_iap_batkitspack,
        prefs_iap_premium, prefs_iap_mycareer, prefs_iap_allTournaments, prefs_iap_careerCombo,
        prefs_iap_starterPack, prefs_iap_auction, prefs_iap_newworldcup50, prefs_iap_T20WC,
        prefs_iap_AussieCup, prefs_iap_BPL, prefs_iap_PakistanPremier, prefs_iap_subscription_pro_weekly,
        prefs_iap_subscription_pro_monthly, prefs_iap_subscription_premium_weekly,
        prefs_iap_subscription_premium_monthly, prefs_iap_careerSlot1, prefs_iap_careerSlot2,
        prefs_iap_careerSlot3, prefs_iap_careerSlot4, prefs_career_totalCareerUnlocked;
    // RECORD names its members one by one, so a new flag must go into this list as well as into
    // the declaration above.
    RECORD(PurchaseFlags, deviceId, prefs_iap_addon, prefs_iap_remads, prefs_iap_allstadiums,
           prefs_iap_2overs, prefs_iap_5overs, prefs_iap_facepack, prefs_iap_stancepack,
           prefs_iap_batkitspack, prefs_iap_premium, prefs_iap_mycareer, prefs_iap_allTournaments,
           prefs_iap_careerCombo, prefs_iap_starterPack, prefs_iap_auction, prefs_iap_newworldcup50,
           prefs_iap_T20WC, prefs_iap_AussieCup, prefs_iap_BPL, prefs_iap_PakistanPremier,
           prefs_iap_subscription_pro_weekly, prefs_iap_subscription_pro_monthly,
           prefs_iap_subscription_premium_weekly, prefs_iap_subscription_premium_monthly,
           prefs_iap_careerSlot1, prefs_iap_careerSlot2, prefs_iap_careerSlot3, prefs_iap_careerSlot4,
           prefs_career_totalCareerUnlocked)
};

// Adds named getters to StateFile, and no fields. A new getter is one line that picks Field or
// Flag, by whether its callers must tell a flag that was never set from one that says "false".
class PrefsStateSaver : public StateFile<PurchaseFlags> {
public:
    using PrefsState = PurchaseFlags;
    using Text = std::optional<std::string>;

    PrefsStateSaver() : StateFile("psv.xml", "prefs_state", "LOAD_PREFS_STATE") {}

    // The getters from here to GetPrefs5OversPack may return an empty optional, so a caller checks
    // before reading the text. With no state loaded, even the device id comes back as the text
    // "false", which is not an id.
    Text GetPrefsDeviceId() const { return Field(&PrefsState::deviceId); }
    Text GetPrefsAddOnValue() const { return Field(&PrefsState::prefs_iap_addon); }
    Text GetPrefsRemAdsValue() const { return Field(&PrefsState::prefs_iap_remads); }
    Text GetPrefsAllStadiumsValue() const { return Field(&PrefsState::prefs_iap_allstadiums); }
    Text GetPrefs2OversPack() const { return Field(&PrefsState::prefs_iap_2overs); }
    Text GetPrefs5OversPack() const { return Field(&PrefsState::prefs_iap_5overs); }
    // From here on the getters answer with a plain text, so a flag missing from the state and a
    // missing state look the same to the caller.
    std::string GetPrefsFacePackValue() const { return Flag(&PrefsState::prefs_iap_facepack); }
    std::string GetPrefsStancePackValue() const { return Flag(&PrefsState::prefs_iap_stancepack); }
    std::string GetPrefsBatKitsPackValue() const { return Flag(&PrefsState::prefs_iap_batkitspack); }
    std::string GetPrefsPremiumPackValue() const { return Flag(&PrefsState::prefs_iap_premium); }
    std::string GetPrefsUnlockMyCareerValue() const { return Flag(&PrefsState::prefs_iap_mycareer); }
    std::string GetPrefsAllTournaments() const { return Flag(&PrefsState::prefs_iap_allTournaments); }
    std::string GetPrefsCareerCombo() const { return Flag(&PrefsState::prefs_iap_careerCombo); }
    std::string GetPrefsStarterPack() const { return Flag(&PrefsState::prefs_iap_starterPack); }
    std::string GetPrefsUnlockAuctionValue() const { return Flag(&PrefsState::prefs_iap_auction); }
    std::string GetPrefsUnlockNewWorldCup50Value() const {
        return Flag(&PrefsState::prefs_iap_newworldcup50);
    }
    std::string GetPrefsT20WC() const { return Flag(&PrefsState::prefs_iap_T20WC); }
    std::string GetPrefsAussieCup() const { return Flag(&PrefsState::prefs_iap_AussieCup); }
    std::string GetPrefsBPL() const { return Flag(&PrefsState::prefs_iap_BPL); }
    std::string GetPrefsPakistanPremier() const { return Flag(&PrefsState::prefs_iap_PakistanPremier); }
    std::string GetPrefsSubscriptionProWeekly() const {
        return Flag(&PrefsState::prefs_iap_subscription_pro_weekly);
    }
    std::string GetPrefsSubscriptionProMonthly() const {
        return Flag(&PrefsState::prefs_iap_subscription_pro_monthly);
    }
    std::string GetPrefsSubscriptionPremiumWeekly() const {
        return Flag(&PrefsState::prefs_iap_subscription_premium_weekly);
    }
    std::string GetPrefsSubscriptionPremiumMonthly() const {
        return Flag(&PrefsState::prefs_iap_subscription_premium_monthly);
    }
    std::string GetPrefsCareerSlot1Value() const { return Flag(&PrefsState::prefs_iap_careerSlot1); }
    std::string GetPrefsCareerSlot4Value() const { return Flag(&PrefsState::prefs_iap_careerSlot4); }

private:
    Text Field(Text PrefsState::* field) const {
        const auto state = LoadMatchState();
        // `*state.*field` reads as `(*state).*field`, and the result is a copy that outlives the
        // local state. A loaded flag gives its own text, whatever that is: nothing here limits it
        // to "true" or "false".
        return state ? *state.*field : "false";
    }
    // value_or acts only when a loaded state lacks the flag, as Field has already answered "false"
    // when nothing was loaded.
    std::string Flag(Text PrefsState::* field) const { return Field(field).value_or("false"); }
};

}  // namespace game

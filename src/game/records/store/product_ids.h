// The ids of everything that is sold for real money. MyPluginManager inherits them.
// A numbered family is an array from 0: `IAP_CASH[0]` is "prefs_iap_cash_1".
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace game {

// Holds compile-time constants only, so a class that inherits it gains the names without any
// stored data. Families are arrays of text pointers that IndexIn can search; a product sold on its
// own is a plain constant and belongs to no family.
struct ProductIds {
    // The order is the meaning here, as a product is known by its position. A new id goes at the
    // end, because one put in the middle would shift the index of those after it.
    static constexpr std::array IAP_CASH{"prefs_iap_cash_1", "prefs_iap_cash_2", "prefs_iap_cash_3",
                                         "prefs_iap_cash_4", "prefs_iap_cash_5", "prefs_iap_cash_6"};
    static constexpr std::array IAP_COIN{"prefs_iap_coin_1", "prefs_iap_coin_2", "prefs_iap_coin_3",
                                         "prefs_iap_coin_4", "prefs_iap_coin_5", "prefs_iap_coin_6"};
    static constexpr std::array IAP_MINISTORE_CASH{"prefs_iap_cash_minstore_1", "prefs_iap_cash_minstore_2",
                                                   "prefs_iap_cash_minstore_3"};
    static constexpr std::array IAP_CARD{"prefs_iap_card_slot_1", "prefs_iap_card_slot_2",
                                         "prefs_iap_card_slot_3"};
    static constexpr std::array IAP_NEW_COMBO_PACK{"prefs_iap_combo_pack_1", "prefs_iap_combo_pack_2",
                                                   "prefs_iap_combo_pack_3", "prefs_iap_combo_pack_4"};
    static constexpr std::array IAP_TICKET_BRONZE{"prefs_iap_bronze_1", "prefs_iap_bronze_2",
                                                  "prefs_iap_bronze_3", "prefs_iap_bronze_4"};
    static constexpr std::array IAP_TICKET_SILVER{"prefs_iap_silver_1", "prefs_iap_silver_2",
                                                  "prefs_iap_silver_3", "prefs_iap_silver_4"};
    static constexpr std::array IAP_TICKET_GOLD{"prefs_iap_gold_1", "prefs_iap_gold_2", "prefs_iap_gold_3",
                                                "prefs_iap_gold_4"};

    // Each kit has three ids, the plain one and two for its offers. They are separate products, so
    // OldPriceId gives a different twin for each.
    static constexpr const char* IAP_SUPREME_KIT = "prefs_iap_supreme_kit";
    static constexpr const char* IAP_SUPREME_KIT_25PERCENT = "prefs_iap_supreme_kit_offer_25";
    static constexpr const char* IAP_SUPREME_KIT_50PERCENT = "prefs_iap_supreme_kit_offer_50";
    static constexpr const char* IAP_ULTIMATE_KIT = "prefs_iap_ultimate_kit";
    static constexpr const char* IAP_ULTIMATE_KIT_25PERCENT = "prefs_iap_ultimate_kit_offer_25";
    static constexpr const char* IAP_ULTIMATE_KIT_50PERCENT = "prefs_iap_ultimate_kit_offer_50";
    static constexpr const char* IAP_VIP_KIT = "prefs_iap_vip_kit";
    static constexpr const char* IAP_VIP_KIT_25PERCENT = "prefs_iap_vip_kit_offer_25";
    static constexpr const char* IAP_VIP_KIT_50PERCENT = "prefs_iap_vip_kit_offer_50";

    // The four constants have to stand before the array that is built from them.
    static constexpr const char* IAP_CARDDEALS_COMMON = "prefs_iap_card_deals_common";
    static constexpr const char* IAP_CARDDEALS_RARE = "prefs_iap_card_deals_rare";
    static constexpr const char* IAP_CARDDEALS_EPIC = "prefs_iap_card_deals_epic";
    static constexpr const char* IAP_CARDDEALS_LEGEND = "prefs_iap_card_deals_legend";
    /// By grade.
    static constexpr std::array IAP_CARDDEALS{IAP_CARDDEALS_COMMON, IAP_CARDDEALS_RARE, IAP_CARDDEALS_EPIC,
                                              IAP_CARDDEALS_LEGEND};

    // None of these stands in an array, so IndexIn cannot find them in any family above.
    static constexpr const char* IAP_COMBO_NEW = "prefs_iap_combo_new";
    static constexpr const char* IAP_COMBO_OLD = "prefs_iap_combo_old";
    static constexpr const char* IAP_ALL_EPIC_PACK = "prefs_iap_epic_pack";
    static constexpr const char* IAP_ALL_LEGENDARY_PACK = "prefs_iap_legendary_pack";
    static constexpr const char* IAP_NEW_STARTER_PACK = "prefs_iap_starter_pack_card";
    static constexpr const char* IAP_REMOVEADS = "prefs_iap_removeads";
    static constexpr const char* IAP_SUB_VIP_MONTHLY_PASS = "prefs_iap_sub_vip_monthly_pass";
};

/// The twin that is never sold: its price is shown crossed out beside the product's.
inline std::string OldPriceId(std::string_view productId) {
    // The view is copied into a string first, since the suffix needs storage of its own.
    // "prefs_iap_vip_kit" becomes "prefs_iap_vip_kit_baseprice", an id that no family lists.
    return std::string(productId) + "_baseprice";
}

/// The product's place in its family, or -1.
template <size_t Size>
int IndexIn(const std::array<const char*, Size>& family, std::string_view productId) {
    // Because productId is a string_view, this compares characters. Between two plain pointers it
    // would compare addresses, and an id read at run time would not be found.
    const auto found = std::ranges::find(family, productId);
    // "prefs_iap_cash_3" in IAP_CASH gives 2, and an empty or foreign id gives -1, so test the
    // result before using it as an index.
    return found == family.end() ? -1 : static_cast<int>(found - family.begin());
}

}  // namespace game

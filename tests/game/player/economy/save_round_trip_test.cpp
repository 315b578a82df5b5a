// Every field of the save document survives a relaunch: it is set to a value unlike its default, written,
// loaded into the live state, and written again.
#include <gmock/gmock.h>

#include "base/json.h"
#include "base/record.h"
#include "game/records/data/save_file.h"
#include "support/economy_test.h"

namespace game {
namespace {

/// Moves every value away from where it stood, each by a different amount; an empty list gains one item.
template <class Field>
void Vary(Field& field, int& step) {
    if constexpr (std::is_same_v<Field, bool>) {
        field = !field;
    } else if constexpr (std::is_enum_v<Field>) {
        field = Field(static_cast<int>(field) + 1);
    } else if constexpr (std::is_arithmetic_v<Field>) {
        field += static_cast<Field>(++step);
    } else if constexpr (std::is_same_v<Field, std::string>) {
        field += fmt::format("v{}", ++step);
    } else if constexpr (base::record::Record<Field>) {
        field.VisitFields([&](std::string_view, auto&... members) { (Vary(members, step), ...); });
    } else if constexpr (std::ranges::range<Field>) {
        if (field.empty()) field.emplace_back();
        for (auto& item : field) Vary(item, step);
    } else {
        static_assert(sizeof(Field) == 0, "a field that the test does not know how to vary");
    }
}

/// The paths at which two documents differ, as "privateData/coins".
void Differences(const Json& before, const Json& after, const std::string& path,
                 std::vector<std::string>& out) {
    if (before.is_object() && after.is_object()) {
        for (const auto& [key, value] : before.items()) {
            Differences(value, after.contains(key) ? after.at(key) : Json(), path + "/" + key, out);
        }
    } else if (before.is_array() && after.is_array() && before.size() == after.size()) {
        for (size_t i = 0; i < before.size(); ++i)
            Differences(before[i], after[i], fmt::format("{}/{}", path, i), out);
    } else if (before != after) {
        out.push_back(path);
    }
}

class SaveRoundTripTest : public support::EconomyTest {};

TEST_F(SaveRoundTripTest, EveryFieldOfTheDocumentSurvivesARelaunch) {
    GrantSquad();
    const UserPlayerCardSaveDataV2 granted = *ReadSaveFile();
    UserPlayerCardSaveDataV2 varied = granted;
    int step = 0;
    Vary(varied, step);

    // What refers to the catalogue keeps the granted cards, or the load would rightly drop them; their counts
    // vary, and their levels move within the cap. The eleven and the kit are written from those cards.
    UserPrivateData& kept = varied.privateData;
    kept.allCardData.resize(granted.privateData.allCardData.size());
    for (size_t i = 0; i < kept.allCardData.size(); ++i) {
        kept.allCardData[i].cardId = granted.privateData.allCardData[i].cardId;
        kept.allCardData[i].cardType = granted.privateData.allCardData[i].cardType;
        kept.allCardData[i].cardProperties.currentLevel = 2;
    }
    const auto owned = [&](const SaveCardData& card) {
        const auto found = std::ranges::find_if(kept.allCardData, [&](const SaveCardData& mine) {
            return mine.cardType == card.cardType && mine.cardId == card.cardId;
        });
        return found == kept.allCardData.end() ? card : *found;
    };
    UserPublicData& shown = varied.publicData;
    shown.startingXiData.clear();
    for (const SaveCardData& card : granted.publicData.startingXiData)
        shown.startingXiData.push_back(owned(card));
    shown.playing11CaptainId = granted.publicData.playing11CaptainId;
    shown.startingBat = owned(granted.publicData.startingBat);
    shown.startingHelmet = owned(granted.publicData.startingHelmet);
    shown.startingJersey = owned(granted.publicData.startingJersey);
    kept.initialBatCardId = granted.privateData.initialBatCardId;
    kept.initialJerseyCardId = granted.privateData.initialJerseyCardId;
    // The granted slots are empty, and an empty slot keeps nothing of its own.
    kept.kitBagData.kitBagSlotData = granted.privateData.kitBagData.kitBagSlotData;
    // The deal period is the catalogue's: a save from another period starts the deals afresh.
    kept.currentOfferExpiry = granted.privateData.currentOfferExpiry;
    kept.currentCashCardIndex = {1, 2, 1};

    WriteSaveFile(varied);
    Launch();
    Deck().SaveData();
    const UserPlayerCardSaveDataV2 reloaded = *ReadSaveFile();

    std::vector<std::string> lost;
    Differences(ToJson(varied), ToJson(reloaded), "", lost);
    // Written afresh at every save, from the device, the clock and the accounts, and never read back.
    const std::set<std::string> fresh = {
        "/onlineData/isOnline", "/onlineData/isBusy", "/onlineData/isFacebookAccount",
        "/onlineData/lastOnlineDateTime", "/onlineData/lastOnlineDateTimeInMilliseconds",
        "/onlineData/myUserDeviceId", "/onlineData/myUserFacebookId", "/onlineData/myUserSaveId",
        "/onlineData/myUserTokenId", "/onlineData/playerSquadVersion", "/publicData/country",
        "/privateData/emailID", "/privateData/installDate_time_InMilliseconds", "/privateData/deviceData/RAM",
        "/privateData/deviceData/Platform", "/privateData/deviceData/Model", "/privateData/deviceData/OS",
        "/privateData/devicePlatform",
        // Kept in the document for its readers elsewhere; nothing in the game holds it.
        "/privateData/unlockedRoomMatchesCount"};
    std::erase_if(lost, [&](const std::string& path) { return fresh.contains(path); });
    EXPECT_THAT(lost, testing::IsEmpty()) << "fields that a relaunch loses";
}

}  // namespace
}  // namespace game

/*
 * Fills one room card from the room's record and the user's progress, and passes on a press of
 * Play. SetUp writes all the widgets in one go and keeps the index and the challenge for
 * PlayButton, so it must run before the card is used. The optional challenge decides who must have
 * unlocked the room, what a shut card shows and where the press goes.
 */
#include "game/screens/online/rooms/single_room_ui_manager.h"

#include "engine/ui/layout.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/screens/online/rooms/modes_page_online_players_handler.h"
#include "game/screens/shell/ui_manager.h"

namespace game {
namespace {

/// Fees of six figures are set smaller to stay inside the button.
constexpr int LARGE_FEE = 50000;
constexpr float FEE_POINTS = 60;
constexpr float LARGE_FEE_POINTS = 50;

// The match is exact, and an id that is not in the table gets the last name.
std::string KitBagNameOf(std::string_view kitBagId) {
    constexpr std::pair<std::string_view, const char*> NAMES[] = {{"P01", "Pro kitbag 1"},
                                                                  {"P02", "Pro kitbag 2"},
                                                                  {"MK01", "Master kitbag 1"},
                                                                  {"MK02", "Master kitbag 2"},
                                                                  {"PK01", "premium kitbag 1"}};
    for (const auto& [id, name] : NAMES) {
        if (id == kitBagId) return name;
    }
    return "Premium kitbag 2";
}

// The per-room lists may be shorter than the list of rooms, and a room without an entry counts as
// 0. The index must not be negative.
int EntryOr0(const std::vector<int>& byRoom, int roomIndex) {
    return roomIndex < std::ssize(byRoom) ? byRoom[roomIndex] : 0;
}

}  // namespace

REGISTER_CONTROLLER(SingleRoomUiManager);

// If the user has rooms 0 to 2 and the friend 0 and 1, room 2 is shut in a challenge but open
// otherwise.
bool IsRoomOpen(int roomIndex, const std::optional<RoomChallenge>& challenge) {
    return std::ranges::count(UserDeckManager::Instance->userUnlockedRoomIndexList, roomIndex) > 0 &&
           (!challenge || std::ranges::count(challenge->friendsUnlockedRooms, roomIndex) > 0);
}

void SingleRoomUiManager::OnBind() {
    OnClick("play", &SingleRoomUiManager::PlayButton);
}

void SingleRoomUiManager::SetUp(int roomIndex, std::optional<RoomChallenge> newChallenge) {
    myRoomIndex = roomIndex;
    // The parameter is moved from here, so the lines below use the member.
    challenge = std::move(newChallenge);
    const UserDeckManager& deck = *UserDeckManager::Instance;
    // Throws if the index names no room.
    const RoomInfo& room = CardBankManager::Instance->allRoomsData.roomInfos.at(roomIndex);
    const bool isOpen = IsRoomOpen(roomIndex, challenge);

    // The very first match is a one-over lesson, whatever the room says.
    const int overs = roomIndex == 0 && deck.TotalMatches == 0 ? 1 : room.overs;
    oversCount->Set(fmt::format("{} {}", overs, overs == 1 ? "OVER" : "OVERS"));
    roomNameText->Set(room.roomName);
    mainBgImg->SetPicture(
        fmt::format("UI/Rooms/{}/{}", isOpen ? "Unlocked" : "Locked", room.roomImgSpriteName));
    winTrophyText->Set(fmt::format("+{}", room.winTrophyAmt));
    loseTrophyText->Set(fmt::format("-{}", room.loseTrophyAmt));
    roomKitBag->SetPicture("UI/KitBags/Closed/" + room.kitBagId);
    kitBagName->Set(KitBagNameOf(room.kitBagId));
    entryFeeText->Set(room.entryFee);
    // A fee of exactly 50000 still gets the full size.
    entryFeeText->format.size = room.entryFee > LARGE_FEE ? LARGE_FEE_POINTS : FEE_POINTS;
    prizeText->Set(room.winAmount);
    // Reads what the modes page drew last, and shows 0 if it has drawn nothing yet.
    onlinePlayerCount->Set(fmt::format(
        "PLAYERS ONLINE : {}", EntryOr0(ModesPageOnlinePlayersHandler::_onlinePlayersCount, roomIndex)));
    // Needing 500 with 320 held shows 180. In an open room the result may be zero or less, but it
    // sits under the locked panel, which is hidden then.
    unlockTrophyLeftText->Set(room.unlockTrophies - deck.Trophies);

    // A shut room shows no progress. With 40 held of 200, the label reads "40 / 200" and the
    // slider stands at 0.2.
    const int held = isOpen ? EntryOr0(deck.unlockedRoomTrophyCount, roomIndex) : 0;
    currentTrophyStatusText->Set(fmt::format("{} / {}", held, room.maxTrophyAmt));
    trophyStatusSlider->SetValue(
        InverseLerp(0, static_cast<float>(room.maxTrophyAmt), static_cast<float>(held)));

    unlockedPanel->SetActive(isOpen);
    roomLockedTextObject->SetActive(!isOpen);
    // In a challenge it may be the friend who lacks the room, so the user's missing trophies are
    // not shown and the lock stands alone.
    lockedPanel->SetActive(!isOpen && !challenge);
    onlinePlayerCount->SetActive(isOpen || !challenge);
    // Lasts one match longer than the one-over lesson, which needs a total of 0.
    firstRoomHighlight->SetActive(roomIndex == 0 && deck.TotalMatches <= 1);
}

void SingleRoomUiManager::PlayButton() {
    if (challenge) {
        challenge->chosen(myRoomIndex);
    } else {
        UiManager::Find()->PlayEnterInRoom(myRoomIndex, true);
    }
}

}  // namespace game

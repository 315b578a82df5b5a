/*
 * Builds one card per room and keeps the row, the chosen room and the size of the cards in step.
 * SetUpRooms makes the cards and jumps to a first choice; from then on OnUpdate works every frame.
 * Arrows and keys change only selectedRoomId, and the row glides after it, while a drag works the
 * other way round and sets selectedRoomId from the row's position. Comparing the offset with
 * snappedTo tells the two apart.
 */
#include "game/screens/online/rooms/play_rooms_manager.h"

#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"

namespace game {
namespace {

constexpr float FULL_SCALE = 0.9f;
constexpr float SMALLEST_SCALE = 0.4f;
/// A card keeps its full size this far from the middle, and then shrinks in proportion to its distance.
constexpr float FULL_SCALE_REACH = 560;
/// Shares of the remaining way that are covered in a second, as exponents.
constexpr float SCALE_SPEED = 14;
constexpr float SNAP_SPEED = 10;

// The exponential makes the motion independent of the frame rate: at speed 10, a tenth of a second
// covers about 63% of the way, in one frame or in several.
float Approach(float from, float to, float speed) {
    return Lerp(from, to, 1 - std::exp(-speed * Time::RealDelta()));
}

}  // namespace

REGISTER_CONTROLLER(PlayRoomsManager);

void PlayRoomsManager::OnBind() {
    OnClick("previous", [this] { Turn(-1); });
    OnClick("next", [this] { Turn(1); });
}

void PlayRoomsManager::DeleteAllChild() {
    ClearClones(roomUiPrefab->node);
    roomObjects.clear();
}

void PlayRoomsManager::SetUpRooms(bool isFtue, const std::optional<RoomChallenge>& challenge) {
    // Comes first, because the cards and the initial choice both ask which rooms are unlocked.
    UserDeckManager::Instance->UnlockRoomsWithTrophies();
    DeleteAllChild();
    for (int room = 0; room < std::ssize(CardBankManager::Instance->allRoomsData.roomInfos); ++room) {
        roomObjects.push_back(Clone(roomUiPrefab->node));
        roomObjects.back()->Require<SingleRoomUiManager>()->SetUp(room, challenge);
    }
    // A row that is not interactable also makes Turn do nothing and hides both arrows.
    scrollRect->interactable = !isFtue;
    SetUpInitialRoom(challenge);
}

void PlayRoomsManager::SetUpInitialRoom(const std::optional<RoomChallenge>& challenge) {
    const std::vector<RoomInfo>& rooms = CardBankManager::Instance->allRoomsData.roomInfos;
    selectedRoomId = 0;
    for (int room = 0; room < std::ssize(rooms); ++room) {
        // The last match wins. With fees of 100, 500 and 2000, all rooms open and 700 coins, room
        // 1 is chosen; if no room qualifies, room 0 stays.
        if (IsRoomOpen(room, challenge) && UserDeckManager::Instance->Coins >= rooms[room].entryFee) {
            selectedRoomId = room;
        }
    }
    FitMargins();
    // snappedTo gets the same value, or OnUpdate would take the jump for a drag. The scales below
    // are measured from this offset, so they must follow it.
    scrollRect->SetOffset(snappedTo = PositionOf(selectedRoomId));
    for (int room = 0; const Ref<Node>& card : roomObjects) card->SetLocalScale(Vec3(TargetScaleOf(room++)));
}

// The first and the last card need room beside them to reach the middle, and the window may be resized.
void PlayRoomsManager::FitMargins() {
    // PositionOf(1) is the width of one card: a canvas of 1280 and cards of 400 leave 440 on each
    // side.
    const float margin = (Canvas::Extent().x - PositionOf(1)) / 2;
    margins->placement.padding = {{margin, 0}, {margin, 0}};
}

float PlayRoomsManager::PositionOf(int room) const {
    return static_cast<float>(room) * roomUiPrefab->placement.size[0].value;
}

float PlayRoomsManager::TargetScaleOf(int room) const {
    const float distance = std::abs(scrollRect->Offset() - PositionOf(room));
    // A card is at 0.9 up to 560 from the middle, at 0.45 at 1120, and stops shrinking at 0.4 from
    // 1260 on.
    return std::max(SMALLEST_SCALE, FULL_SCALE * FULL_SCALE_REACH / std::max(distance, FULL_SCALE_REACH));
}

void PlayRoomsManager::Turn(int rooms) {
    // The empty row must be turned away, since clamp needs an upper bound that is not below the
    // lower one.
    if (!scrollRect->interactable || roomObjects.empty()) return;
    selectedRoomId = std::clamp(selectedRoomId + rooms, 0, static_cast<int>(roomObjects.size()) - 1);
}

void PlayRoomsManager::OnUpdate() {
    if (roomObjects.empty()) return;
    FitMargins();
    for (int room = 0; const Ref<Node>& card : roomObjects) {
        card->SetLocalScale(Vec3(Approach(card->LocalScale().x, TargetScaleOf(room++), SCALE_SPEED)));
    }

    const int last = static_cast<int>(roomObjects.size()) - 1;
    // Runs before the keys are read, so that a key press in the same frame is not overwritten.
    // With cards of 400, an offset of 900 selects room 2.
    if (scrollRect->Offset() != snappedTo) {
        selectedRoomId = std::clamp(RoundToInt(scrollRect->Offset() / PositionOf(1)), 0, last);
    }
    if (Input::WasKeyPressed(Key::Left)) Turn(-1);
    if (Input::WasKeyPressed(Key::Right)) Turn(1);
    previous->SetActive(scrollRect->interactable && selectedRoomId > 0);
    next->SetActive(scrollRect->interactable && selectedRoomId < last);

    if (scrollRect->IsDragging()) return;
    scrollRect->SetOffset(Approach(scrollRect->Offset(), PositionOf(selectedRoomId), SNAP_SPEED));
    // Read back from the view, so that an offset which it adjusted is not mistaken for a drag next
    // frame.
    snappedTo = scrollRect->Offset();
}

}  // namespace game

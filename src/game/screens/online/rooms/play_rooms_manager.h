// The row of stadium rooms. The card nearest the middle grows, and the row glides to centre it.
#pragma once

#include "game/screens/online/rooms/single_room_ui_manager.h"

namespace game {

class PlayRoomsManager final : public Component {
public:
    /// Builds the cards afresh, and centres the best room that the user can enter now. In the first run the
    /// row cannot be dragged.
    void SetUpRooms(bool isFtue, const std::optional<RoomChallenge>& challenge = {});
    void DeleteAllChild();

private:
    void OnBind() override;
    void OnUpdate() override;

    void SetUpInitialRoom(const std::optional<RoomChallenge>& challenge);
    void FitMargins();
    void Turn(int rooms);
    float PositionOf(int room) const;
    float TargetScaleOf(int room) const;

    Bound<ScrollView> scrollRect{"carousel"};
    Bound<Widget> roomUiPrefab{"room"}, margins{"carousel/margins"};
    Bound<Node> previous{"previous"}, next{"next"};
    std::vector<Ref<Node>> roomObjects;
    int selectedRoomId = 0;
    /// Where the snap left the row. Found anywhere else, it has been dragged or wheeled since.
    float snappedTo = 0;
};

}  // namespace game

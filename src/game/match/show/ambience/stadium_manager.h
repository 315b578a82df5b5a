// Dresses the stadium for the stored choice of ground, and draws rain over the screen when the match asks for
// it. The street, school and club grounds have no commentary box, no old score board and no crowd to stir.
#pragma once

#include "game/match/play/core/stadium_parts.h"
#include "game/records/fwd.h"

namespace game {

/// What decides the name that a match gives its ground.
struct VenueFacts {
    /// The duel names its room, or the stadium that the older road rented for it.
    bool isDuel = false;
    std::string duelStadium;
    std::string roomName;
    /// The stadium chosen for any other match, as its title.
    std::string storedStadium;
    /// The city that the ground built stands for, when nothing else names one.
    std::string groundTitle;
};
/// One name for the whole match, however the ground is drawn: the versus page, the card, the grass, the
/// boards and the result all give it.
std::string ChooseVenue(const VenueFacts& facts);

/// The venue of the match now set up, from the stored choices and the ground built, if any.
std::string VenueOfThisMatch();

class StadiumManager final : public Stadium {
public:
    StadiumManager(Ref<Node> scenery, std::string groundTitle)
        : scenery(scenery), groundTitle(std::move(groundTitle)) {}

    /// The city that the ground's own drawing stands for: "CAPE TOWN".
    const std::string& GroundTitle() const { return groundTitle; }

    /// Off while a ball is in play, and on once its result is known.
    void EnableAudienceAnim(bool enable) override;
    bool IsAudienceAnimEnabled() const { return isAudienceAnimEnabled; }

    /// 0..1
    void StartRain(float intensity) override;
    void StopRain() override;

    /// Shows or hides the parts that only the larger grounds have, and stirs the crowd a moment later.
    void LoadStadium();

private:
    void OnCreate() override { LoadStadium(); }

    Ref<Node> scenery;
    std::string groundTitle;
    Ref<Image> rain;
    bool isHumbleGround = false;
    bool isAudienceAnimEnabled = false;
};

}  // namespace game

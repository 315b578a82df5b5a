// A person on screen: batsman, fielder, keeper, umpire or menu character. It builds the body under
// its node, dresses it, and puts an Animator with every clip of docs/figures.md on the same node.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

struct Player;
struct PlayerCard;
class JerseyNamer;

/// Texture ids of the three equipment cards. An id that is not known gets a plain default.
struct Kit {
    std::string jersey;
    std::string bat;
    std::string helmet;
    /// A side of the team lists, "IND": its own costume for his team type is worn in place of the jersey,
    /// which stays for a side that has none.
    std::string team;

    /// The user's starting cards; in league mode, his franchise's jersey.
    static Kit OfUser();
    /// As matchmaking stored it, unless that is the user's own kit: the two sides never wear one.
    static Kit OfOpponent();
    /// The user's or the opponent's side as the match set-up stored it, with the user's bat and helmet.
    static Kit OfTeam(bool isUserSide);
};

/// The jersey that a figure wears for that id: an id that is not known gets the plain one.
std::string WornJersey(const std::string& jersey);
/// `jersey`, or the first known one that differs from `other`'s when both would look the same.
std::string JerseyApartFrom(const std::string& jersey, const std::string& other);

/// A head, by the names that cards and team documents use.
struct Looks {
    std::string skinTone;
    /// Empty for the common short cut, black unless coloured; a name that no style has leaves the head bare.
    std::string hairStyle;
    std::string faceHair;
    std::string hairColour;
    /// Any text: the same text always gives the same face.
    std::string face;

    static Looks Of(const Player& player);
    static Looks Of(const PlayerCard& card);
};

/// When a clip's event comes, and where the middle of the bat or the ball then is, from where the clip began.
struct ClipMoment {
    float time = 0;
    Vec3 point{0};
};

class Figure final : public Component {
public:
    enum class Outfit { Batsman, Fielder, Keeper, Umpire };

    /// On a new node, which is a root when there is no parent. It starts idling, at a phase of its own.
    static Ref<Figure> Create(Ref<Node> parent, Outfit outfit, std::string name = "Figure");
    /// Only for Create.
    explicit Figure(Outfit outfit) : outfit(outfit) {}

    /// The bat or the hands meet the ball; the ball leaves a bowler's hand.
    static constexpr const char* CONTACT_EVENT = "AnimationClipFrame";
    static constexpr const char* RELEASE_EVENT = "BallRelease";

    Ref<Animator> animator;

    // Whole outfits.

    /// For menus, the introduction and the result: that side's kit and its captain's looks.
    void DressAsUser();
    void DressAsOpponent();

    // Piece by piece.

    void Dress(const Kit& kit, const Looks& looks);
    /// Any other clothes, by resource path: "umpirecostumes/odi_1". False, and no change, if there are none.
    bool WearCostume(std::string_view path);
    /// The pads and gloves that go with the costume of that folder, "costumes/odi/IND/". False, and no
    /// change, if it has none or he wears no pads.
    bool WearProps(std::string_view folder);
    /// In the colour that goes with the jersey he is wearing.
    void SetNameAndNumber(std::string_view name, int number);
    /// Skin, face, hair and beard, over the kit he wears.
    void WearLooks(const Looks& looks) { WearHead(looks); }
    /// Sides in whites ("TEST", "STREET", ...) wear the one cut whichever hand he bats with; any other side
    /// gives a left-hander the left-handed cut.
    void SetTeamType(std::string_view type);
    /// A shape of the headwear rack in place of the helmet: "cap", "sun_hat", "helmet_2". False, and no
    /// change, if there is none.
    bool WearHeadgear(std::string_view shape);
    /// Under a cap or a hat worn as an accessory only the hair at the nape shows.
    void CoverHair(bool covered);
    /// A further piece of the headwear rack worn beside the rest, "glasses" or "wristband" or a hat over the
    /// hair, coloured like his helmet; null if there is no such shape. It can be shown and hidden on its own.
    Ref<Node> AddAccessory(std::string_view shape);
    /// The bat of that kit id; an unknown one is the plain bat.
    void WearBat(std::string_view bat);
    /// What he wears now, by the kit's ids.
    const Kit& CurrentKit() const { return kit; }
    /// Mirrors the node; what is written on him still reads properly.
    void SetLeftHanded(bool leftHanded);
    /// Shows or hides everything he is drawn with, while he goes on as before.
    void SetVisible(bool visible);
    bool IsVisible() const;
    /// A star under the lights of the last room; otherwise a soft patch, when real shadows are off.
    void DecideOnFakeShadow();

    // The body. Bones are nodes, so a ball, a cup or a trigger can hang on them.

    /// The middle of the palm.
    Ref<Node> LeftHand() const;
    Ref<Node> RightHand() const;
    /// At the top of the neck.
    Ref<Node> Head() const;
    /// "hips", "chest", "thigh_l", "shin_r", "foot_l", "toe_r", "bat", "bat_tip", ...; "ground" is under the
    /// hips.
    Ref<Node> Bone(std::string_view name) const;
    Vec3 BatHitPoint() const;
    Vec3 BatTip() const;

    /// Bends the shot that is playing, or else the next one, so that the middle of the bat is at that world
    /// point when it strikes. He goes only as far as a batsman could.
    void ReachFor(Vec3 point);

    // In the figure's own space. A clip without the event is a fault.

    static ClipMoment StrikeOf(std::string_view shot);
    static ClipMoment ReleaseOf(std::string_view delivery);

private:
    void Build();
    Ref<MeshRenderer> Part(std::string_view name) const;
    void WearJersey();
    void WearHead(const Looks& looks);
    void WearHair();
    /// Mirrored with a left-hander, a picture cut for either hand would show his chest back to front.
    void TurnShirtFront();
    void BendShot();

    const Outfit outfit;
    Kit kit;
    std::string teamType;
    bool isLeftHanded = false;
    /// In his own space.
    std::optional<Vec3> reach;
    Ref<Node> body;
    Ref<JerseyNamer> jerseyNamer;
    MeshPtr bareSkin;
    MeshPtr bareClothes;
    /// Of GameData::HAIR_STYLES; -1 for none.
    int hairStyle = -1;
    bool isHairCovered = false;
    /// Painted with the skin.
    std::vector<Ref<MeshRenderer>> accessories;
};

}  // namespace game

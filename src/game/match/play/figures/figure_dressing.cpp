// What a figure wears. Skin, face, hair and helmet share one small texture that is painted for each figure,
// and the hair joins the skin's mesh, so that a fielder costs three draw calls.
#include <map>

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/render/model.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/figures/jersey_namer.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"
#include "game/records/data/team.h"

namespace game {
namespace {

/// The shirt's body takes the top of the clothes' picture, once round him from the middle of his back, with
/// his chest in the middle.
constexpr float SHIRT_BODY_BOTTOM = 0.455f;

/// The share of a bat's picture that covers the blade; the rest is the grip.
constexpr float BLADE_PICTURE_WIDTH = 0.8f;

constexpr const char* DEFAULT_JERSEY = "default";
constexpr const char* DEFAULT_BAT = "ROOKIE";
constexpr const char* DEFAULT_HAIR = "normal_hair";
constexpr const char* DEFAULT_HAIR_COLOUR = "black";
constexpr Color DEFAULT_HELMET_COLOR = Color::FromHex(0x1B2F6B);
constexpr int FACE_COUNT = 4;
constexpr int FLOODLIT_ROOM = 5;

/// In the order of GameData::SKIN_TONES.
constexpr Color SKIN_COLORS[] = {Color::FromHex(0xC98E62), Color::FromHex(0xEBB590),
                                 Color::FromHex(0xF4C7A8), Color::FromHex(0xE2AA82),
                                 Color::FromHex(0x7A4B30), Color::FromHex(0xA46C46)};

Color HairColor(std::string_view name) {
    if (name == "black") return Color::FromHex(0x26211F);
    return Color::FromHex(name == "brown" ? 0x66401F : 0xD2A654);
}

Color KitColor(const GameData::ColorTable& table, std::string_view jersey, Color fallback) {
    const auto color = table.find(jersey);
    return color == table.end() ? fallback : color->second;
}

int FaceNumber(std::string_view text) {
    unsigned sum = 0;
    for (const unsigned char character : text) sum += character;
    return int(sum % FACE_COUNT);
}

struct SkinLayer {
    TexturePtr picture;
    Color tint;
};

/// Lays a tinted picture over the canvas, which takes the size of the first.
void PaintLayer(Bitmap& canvas, const Bitmap& layer, Color tint) {
    if (canvas.pixels.empty())
        canvas = {layer.width, layer.height, std::vector<uint8_t>(layer.pixels.size(), 255)};

    const float tints[] = {tint.r, tint.g, tint.b};
    for (size_t pixel = 0; pixel < std::min(layer.pixels.size(), canvas.pixels.size()); pixel += 4) {
        const float cover = layer.pixels[pixel + 3] / 255.0f;
        for (size_t channel = 0; cover > 0 && channel < 3; ++channel) {
            uint8_t& under = canvas.pixels[pixel + channel];
            under = uint8_t(std::lerp(float(under), layer.pixels[pixel + channel] * tints[channel], cover));
        }
    }
}

TexturePtr PaintSkin(const Looks& looks, Color helmet) {
    const Color hair = HairColor(looks.hairColour);
    const int beard = GameData::getFaceStyleID(looks.faceHair);
    std::vector<SkinLayer> layers;
    const auto add = [&](const std::string& name, Color tint) {
        if (TexturePtr picture = Texture::Load("figures/skin/" + name)) layers.push_back({picture, tint});
    };
    add("base", SKIN_COLORS[GameData::getSkinToneID(looks.skinTone)]);
    if (beard >= 0) add(fmt::format("beard_{}", beard), hair);
    add(fmt::format("face_{}", FaceNumber(looks.face)), colors::WHITE);
    if (GameData::getHairStyleID(looks.hairStyle) >= 0) add("scalp", hair);
    add("hair", hair);
    add("helmet", helmet);

    // Fielders often look alike, and a figure on the versus page is painted again on the field: one picture
    // serves each set of layers while anyone wears it.
    static std::map<std::string, std::weak_ptr<Texture>, std::less<>> painted;
    std::string key;
    for (const SkinLayer& layer : layers)
        key += fmt::format("{} {} {} {};", layer.picture->Name(), layer.tint.r, layer.tint.g, layer.tint.b);
    std::weak_ptr<Texture>& known = painted[key];
    if (TexturePtr texture = known.lock()) return texture;
    TexturePtr texture = Texture::PaintedBy([layers] {
        Bitmap canvas;
        for (const SkinLayer& layer : layers) PaintLayer(canvas, layer.picture->ReadPixels(), layer.tint);
        return canvas;
    });
    known = texture;
    return texture;
}

/// Null when there is no such shape.
MeshPtr Headwear(std::string_view name) {
    const std::shared_ptr<const Model> rack = Model::Load("figures/headwear");
    if (!rack) return nullptr;
    const auto part =
        std::ranges::find(rack->parts, name, [](const ModelPart& p) { return p.material.name; });
    return part == rack->parts.end() ? nullptr : part->mesh;
}

/// Shared by everyone with that skin and that hair.
MeshPtr WithHair(const MeshPtr& skin, const MeshPtr& hair) {
    if (!hair) return skin;
    static std::map<std::pair<MeshPtr, MeshPtr>, MeshPtr> joined;
    MeshPtr& known = joined[{skin, hair}];
    if (!known) {
        Mesh mesh = *skin;
        for (const uint32_t index : hair->indices)
            mesh.indices.push_back(index + uint32_t(skin->vertices.size()));
        mesh.vertices.insert(mesh.vertices.end(), hair->vertices.begin(), hair->vertices.end());
        known = std::make_shared<const Mesh>(std::move(mesh));
    }
    return known;
}

/// The same clothes with the shirt's body running the other way round its picture. Shared by everyone who
/// wears it so.
MeshPtr WithShirtTurned(const MeshPtr& clothes) {
    static std::map<MeshPtr, MeshPtr> turned;
    MeshPtr& known = turned[clothes];
    if (!known) {
        Mesh mesh = *clothes;
        for (Vertex& vertex : mesh.vertices) {
            if (vertex.uv.y <= SHIRT_BODY_BOTTOM) vertex.uv.x = 1 - vertex.uv.x;
        }
        known = std::make_shared<const Mesh>(std::move(mesh));
    }
    return known;
}

}  // namespace

Kit Kit::OfUser() {
    Kit kit;
    if (const Ref<UserDeckManager> deck = UserDeckManager::Instance) {
        if (deck->startingJerseyCard) kit.jersey = deck->startingJerseyCard->myCard.jersey_texture_id;
        if (deck->startingBatCard) kit.bat = deck->startingBatCard->batCard.bat_texture_id;
        if (deck->startingHelmetCard) kit.helmet = deck->startingHelmetCard->myCard.helmet_texture_id;
    }
    if (CardBankManager::Instance && Preferences::GetInt(GameData::PREFS_KVR_NEW_MODE_IPL) == 1) {
        kit.jersey = CardBankManager::Instance->IPL_PlayerSelectedTeam.jerseyid;
    }
    return kit;
}

std::string WornJersey(const std::string& jersey) {
    return GameData::KVRLIVE_HELMETCOLORCODE.contains(jersey) ? jersey : DEFAULT_JERSEY;
}

std::string JerseyApartFrom(const std::string& jersey, const std::string& other) {
    if (WornJersey(jersey) != WornJersey(other)) return jersey;
    for (const auto& [known, helmet] : GameData::KVRLIVE_HELMETCOLORCODE) {
        if (known != WornJersey(other) && known != DEFAULT_JERSEY &&
            Texture::TryLoad("LiveJerseys/" + known + "/" + GameData::COSTUME_R))
            return known;
    }
    return jersey;
}

Kit Kit::OfOpponent() {
    // A peer's id, or none at all, may well be the user's own, or plain like his.
    return {JerseyApartFrom(Preferences::GetString(GameData::MP_OPPO_JERSEY), OfUser().jersey),
            Preferences::GetString(GameData::MP_OPPO_BAT), Preferences::GetString(GameData::MP_OPPO_HELMET)};
}

Kit Kit::OfTeam(bool isUserSide) {
    Kit kit = OfUser();
    kit.jersey.clear();
    kit.team = isUserSide ? Preferences::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM, "IND")
                          : Preferences::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, "AUS");
    return kit;
}

Looks Looks::Of(const Player& player) {
    return {player.skinToneCountry, player.hairStyle_ID, player.faceHair_ID, player.hairColor_ID,
            player.jerseyName};
}

Looks Looks::Of(const PlayerCard& card) {
    return {card.faceid, card.hairstyle_id, card.facehair_id, card.haircolor, card.jerseyname};
}

void Figure::DressAsUser() {
    const UserPlayerCard* captain =
        UserDeckManager::Instance ? UserDeckManager::Instance->userCaptainCard : nullptr;
    Dress(Kit::OfUser(), captain && captain->playerCard ? Looks::Of(*captain->playerCard) : Looks());
}

void Figure::DressAsOpponent() {
    const std::string id = Preferences::GetString(GameData::MP_OPPO_CAPTAINID);
    const PlayerCard* captain =
        CardBankManager::Instance ? CardBankManager::Instance->PlayerCardWithId(id) : nullptr;
    Dress(Kit::OfOpponent(), captain ? Looks::Of(*captain) : Looks());
}

void Figure::Dress(const Kit& newKit, const Looks& looks) {
    // An opponent's ids come from another device, so only known ones may steer a path.
    kit = newKit;
    kit.jersey = WornJersey(kit.jersey);
    if (kit.team.find_first_of("/\\.") != std::string::npos) kit.team.clear();

    WearJersey();
    WearHead(looks);
    WearBat(newKit.bat);
}

void Figure::SetTeamType(std::string_view type) {
    teamType = type;
    WearJersey();
}

bool Figure::WearHeadgear(std::string_view shape) {
    const Ref<MeshRenderer> helmet = Part("helmet");
    const MeshPtr mesh = Headwear(shape);
    if (!helmet || !mesh) return false;
    helmet->mesh = mesh;
    helmet->material.texture = Part("skin")->material.texture;
    return true;
}

Ref<Node> Figure::AddAccessory(std::string_view shape) {
    constexpr float GLOSS = 0.6f;
    const Ref<MeshRenderer> skin = Part("skin");
    const MeshPtr mesh = Headwear(shape);
    if (!mesh) return nullptr;
    const Ref<Node> piece = skin->node->Parent()->AddChild(std::string(shape));
    piece->layer = skin->node->layer;
    Material material = skin->material;
    material.name = std::string(shape);
    material.gloss = GLOSS;
    const Ref<MeshRenderer> renderer = piece->Add<MeshRenderer>(mesh, material);
    renderer->skin = skin->skin;
    accessories.push_back(renderer);
    return piece;
}

void Figure::WearBat(std::string_view bat) {
    kit.bat = bat;
    if (kit.bat.find_first_of("/\\") != std::string::npos ||
        !Texture::TryLoad(GameData::BAT_KIT_PATH + kit.bat)) {
        kit.bat = DEFAULT_BAT;
    }
    if (const Ref<MeshRenderer> willow = Part("willow")) {
        willow->material.texture = Texture::Load(GameData::BAT_KIT_PATH + kit.bat);
    }
}

void Figure::WearJersey() {
    if (!kit.team.empty()) {
        const std::string folder = GameData::CostumeFolder(teamType) + kit.team + "/";
        if (WearCostume(folder + GameData::CostumeName(teamType, isLeftHanded))) {
            WearProps(folder);
            return;
        }
    }
    if (kit.jersey.empty()) return;
    const std::string folder = "LiveJerseys/" + kit.jersey + "/";
    WearCostume(folder + GameData::CostumeName(teamType, isLeftHanded));
    if (const Ref<MeshRenderer> pads = Part("pads")) {
        pads->material.texture = Texture::Load(folder + GameData::COSTUME_LEGPAD);
    }
}

bool Figure::WearCostume(std::string_view path) {
    const TexturePtr costume = Texture::TryLoad(path);
    if (!costume) return false;
    Part("clothes")->material.texture = costume;
    TurnShirtFront();
    return true;
}

bool Figure::WearProps(std::string_view folder) {
    const Ref<MeshRenderer> pads = Part("pads");
    const TexturePtr props =
        pads ? Texture::TryLoad(std::string(folder) + GameData::COSTUME_BATSMAN_KEEPER_PROPS) : nullptr;
    if (props) pads->material.texture = props;
    return props != nullptr;
}

void Figure::WearHead(const Looks& chosen) {
    // Nobody without looks of his own walks out bald.
    Looks looks = chosen;
    if (looks.hairStyle.empty()) {
        looks.hairStyle = DEFAULT_HAIR;
        if (looks.hairColour.empty()) looks.hairColour = DEFAULT_HAIR_COLOUR;
    }
    const Ref<MeshRenderer> skin = Part("skin");
    skin->material.texture =
        PaintSkin(looks, KitColor(GameData::KVRLIVE_HELMETCOLORCODE, kit.jersey, DEFAULT_HELMET_COLOR));

    hairStyle = GameData::getHairStyleID(looks.hairStyle);
    WearHair();

    if (const Ref<MeshRenderer> helmet = Part("helmet")) {
        helmet->mesh = Headwear(fmt::format("helmet_{}", GameData::getHelmetID(kit.helmet)));
        helmet->material.texture = skin->material.texture;
    }
    for (const Ref<MeshRenderer>& accessory : accessories)
        accessory->material.texture = skin->material.texture;
}

void Figure::CoverHair(bool covered) {
    isHairCovered = covered;
    WearHair();
}

void Figure::WearHair() {
    // A helmet, an umpire's hat or a cap leaves only the hair at the nape in sight.
    const bool isCovered = isHairCovered || outfit == Outfit::Batsman || outfit == Outfit::Umpire;
    const MeshPtr hair =
        hairStyle < 0 ? nullptr : Headwear(isCovered ? "hair_nape" : fmt::format("hair_{}", hairStyle));
    Part("skin")->mesh = WithHair(bareSkin, hair);
}

void Figure::SetNameAndNumber(std::string_view name, int number) {
    const Color color = kit.team.empty()
                            ? KitColor(GameData::KVRLIVE_NAMENUMBERCOLORCODE, kit.jersey, colors::WHITE)
                            : KitColor(GameData::JerseyTextColors, kit.team, colors::WHITE);
    jerseyNamer->UpdateJersey(name, std::to_string(number), !isLeftHanded, color);
}

void Figure::SetLeftHanded(bool leftHanded) {
    isLeftHanded = leftHanded;
    const Vec3 size = glm::abs(node->LocalScale());
    node->SetLocalScale({leftHanded ? -size.x : size.x, size.y, size.z});
    jerseyNamer->SetRightHanded(!leftHanded);
    if (const Ref<MeshRenderer> bat = Part("willow")) {
        // Mirrored again, the sticker reads the right way; the face and the back only exchange theirs.
        bat->material.uvScale.x = leftHanded ? -1 : 1;
        bat->material.uvOffset.x = leftHanded ? BLADE_PICTURE_WIDTH : 0;
    }
    WearJersey();
    TurnShirtFront();
}

void Figure::TurnShirtFront() {
    // The left-handed cut has its lettering painted the other way round already; the whites have one cut
    // for either hand, and their letters would read backwards on him.
    const Ref<MeshRenderer> clothes = Part("clothes");
    const bool isCutForLeftHand =
        clothes->material.texture && clothes->material.texture->Name().ends_with(GameData::COSTUME_L);
    clothes->mesh = isLeftHanded && !isCutForLeftHand ? WithShirtTurned(bareClothes) : bareClothes;
}

void Figure::DecideOnFakeShadow() {
    const bool isFloodlit = Preferences::GetInt(GameData::str_KVRLive_LastRoomPlayed) == FLOODLIT_ROOM;
    const Ref<MeshRenderer> shadow = Part("shadow");
    shadow->material.texture = Texture::Load(isFloodlit ? "figures/shadow_star" : "figures/shadow");
    shadow->SetActive(isFloodlit || !GameData::realTimeShadowEnabled);
}

}  // namespace game

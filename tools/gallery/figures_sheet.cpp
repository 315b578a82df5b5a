// The figures: every kit and head, and every clip as a strip of frames from the side and from behind.
// `gallery clips Loft_HookShot run` draws just those.
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "gallery.h"
#include "game/match/play/core/world.h"
#include "game/match/play/figures/figure.h"
#include "game/match/show/ambience/ground.h"
#include "game/match/show/scene/presentation_scenes.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"

using namespace game;

namespace {

constexpr int FRAMES_IN_STRIP = 10;
constexpr size_t CLIPS_ON_PAGE = 3;
constexpr const char* HELMETS[] = {"KVR_Titanium", "KVR_Master_Class", "KVR_Armor", "KVR_Legacy",
                                   "KVR_Pro_Guard"};
constexpr const char* BATS[] = {"ROOKIE",    "WHALE", "DCS",      "CM",        "S2",
                                "SUPERNOVA", "DON",   "BULLSEYE", "RED DEVIL", "BEAT",
                                "5G",        "EPIC",  "MASTER",   "SPARKS",    "LEGEND"};

template <class List>
std::string Cycle(const List& list, size_t index) {
    return list[index % std::size(list)];
}

Looks LooksNumber(size_t i) {
    return {Cycle(GameData::SKIN_TONES, i), Cycle(GameData::HAIR_STYLES, i), Cycle(GameData::FACE_STYLES, i),
            Cycle(GameData::HAIR_COLORS, i / 2), std::to_string(i)};
}

/// From that many degrees round from straight ahead of a figure, showing so much height about the point.
Bitmap Portrait(gallery::Studio& studio, glm::ivec2 size, Vec3 point, float height, float yaw) {
    constexpr float FIELD_OF_VIEW = 20;
    const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    camera->clear = Camera::Clear::Color;
    camera->background = Color::FromHex(0x6F8F7A);
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->node->SetPosition(point +
                              Euler(-3, yaw, 0) * AXIS_FORWARD * (height / glm::radians(FIELD_OF_VIEW)));
    camera->node->LookAt(point);
    Bitmap picture = studio.Shoot(size);
    camera->node->Destroy();
    return picture;
}

Figure::Outfit OutfitFor(const AnimationClip& clip) {
    using enum Figure::Outfit;
    if (clip.name.starts_with("keeper")) return Keeper;
    if (clip.name.starts_with("umpire")) return Umpire;
    for (const char* start : {"Stroke", "Loft", "stance", "bat_", "non_striker", "striker", "well_left",
                              "head_hurt", "body_hurt", "menu", "helmet", "Winner", "Normal", "Semi"}) {
        if (clip.name.starts_with(start)) return Batsman;
    }
    return Fielder;
}

constexpr int EVENT_FRAME = 5;

/// Spread over the whole clip; or, where it has an event, close about that, with the sixth frame on it.
float FrameTime(const AnimationClip& clip, int frame) {
    constexpr float LONGEST_LEAD = 0.7f;
    if (clip.events.empty()) return clip.length * float(frame) / FRAMES_IN_STRIP;
    const float event = clip.events.front().time;
    if (frame == FRAMES_IN_STRIP - 1) return clip.length;
    return event + std::min(event, LONGEST_LEAD) * float(frame - EVENT_FRAME) / EVENT_FRAME *
                       (frame > EVENT_FRAME ? 1.3f : 1);
}

void AddStrips(gallery::Studio& studio, const AnimationClip& clip, std::vector<Bitmap>& page) {
    const Figure::Outfit outfit = OutfitFor(clip);
    const Ref<Figure> figure = Figure::Create(nullptr, outfit);
    if (outfit != Figure::Outfit::Umpire) {
        figure->Dress({"DC", "DCS", "KVR_Titanium"}, LooksNumber(3));
        figure->SetNameAndNumber("Varma", 27);
    }
    // The camera keeps up with a run-up, but not with a step to the side, so that a dive or a keeper's
    // reach for a wide one shows.
    float left = 1e9f, right = -1e9f;
    for (int frame = 0; frame < FRAMES_IN_STRIP; ++frame) {
        figure->animator->Play(clip.name, FrameTime(clip, frame) / clip.length);
        left = std::min(left, figure->Bone("ground")->Position().x);
        right = std::max(right, figure->Bone("ground")->Position().x);
    }
    const float side = (left + right) / 2;
    // On the event's frame the ball is where the clip says it is, so that a bat that misses it, or a hand
    // that lets go of it somewhere else, shows.
    // A strip shows a run-up on the spot, so the ball is drawn back by as far as the run has carried him
    // then.
    const Ref<Node> ball = Instantiate("grounds/ball");
    if (!clip.events.empty()) {
        const AnimationEvent& event = clip.events.front();
        const Vec3 carried = clip.rootMotion.empty() ? Vec3(0) : Sample(clip.rootMotion, event.time);
        ball->SetPosition(event.point - carried);
    }
    for (const float yaw : {75.0f, 174.0f}) {
        for (int frame = 0; frame < FRAMES_IN_STRIP; ++frame) {
            figure->animator->Play(clip.name, FrameTime(clip, frame) / clip.length);
            ball->SetActive(frame == EVENT_FRAME && !clip.events.empty());
            Vec3 point = WithY(figure->Bone("ground")->Position(), 10.7f);
            point.x = side;
            page.push_back(Portrait(studio, {190, 230}, point, 23, yaw));
        }
    }
    studio.Clear();
}

/// The other fourteen, all in view: the most that figures can cost a frame.
void AddTheOthers() {
    using enum Figure::Outfit;
    constexpr int FIELDERS = 9;
    size_t count = 0;
    const auto add = [&](Figure::Outfit outfit, Vec3 place, const char* clip, float share) {
        const Ref<Figure> figure = Figure::Create(nullptr, outfit);
        figure->node->SetPosition(place);
        figure->animator->Play(clip, share);
        if (outfit == Umpire) return;
        figure->Dress({outfit == Batsman ? "CSK" : "RCB", "DCS", ""}, LooksNumber(++count));
        figure->SetNameAndNumber("Name", int(count));
    };
    add(Batsman, {12, 0, -88}, "non_striker_idle_left", 0);
    add(Fielder, {-5, 0, -88}, "g_bwl_right_arm_fast_left_v1", 0.45f);
    add(Keeper, {-50, 0, -20}, "keeper_fast_ready", 0);
    for (const float x : {0.0f, 70.0f}) add(Umpire, {x, 0, -115}, "umpire_idle", 0);
    for (int i = 0; i < FIELDERS; ++i)
        add(Fielder, {float(i) * 32 - 140, 0, -200}, "field_ready", float(i) / FIELDERS);
}

}  // namespace

GALLERY_SHEET(clips) {
    const ClipSet& set = ClipSet::Load("figures/body");
    std::vector<std::string> names = studio.arguments;
    for (const auto& [name, clip] : set.clips) {
        if (studio.arguments.empty() && name == clip->name) names.push_back(name);
    }
    for (size_t first = 0; first < names.size(); first += CLIPS_ON_PAGE) {
        std::vector<Bitmap> page;
        for (size_t i = first; i < std::min(names.size(), first + CLIPS_ON_PAGE); ++i) {
            if (const AnimationClipPtr clip = set.Find(names[i])) AddStrips(studio, *clip, page);
        }
        if (!page.empty()) studio.Save("clips_from_" + names[first], page, FRAMES_IN_STRIP);
    }
}

GALLERY_SHEET(kits) {
    std::vector<Bitmap> pictures;
    for (size_t i = 0; const auto& [jersey, helmetColor] : GameData::KVRLIVE_HELMETCOLORCODE) {
        const Ref<Figure> figure = Figure::Create(nullptr, Figure::Outfit::Batsman);
        figure->Dress({jersey, Cycle(BATS, i), Cycle(HELMETS, i)}, LooksNumber(i));
        figure->SetNameAndNumber(i % 2 ? "A. Longer Name" : "Short", int(i * 7));
        figure->SetLeftHanded(i++ % 4 == 3);
        for (const float yaw : {-15.0f, 170.0f})
            pictures.push_back(Portrait(studio, {230, 380}, {0, 10, 0}, 21, yaw));
        studio.Clear();
    }
    // The sides' own kits: the coloured ones have a cut for each hand, the whites one for both.
    for (size_t i = 0; const char* type : {"ODI", "TEST"}) {
        for (const bool leftHanded : {false, true}) {
            const Ref<Figure> figure = Figure::Create(nullptr, Figure::Outfit::Batsman);
            figure->SetTeamType(type);
            figure->Dress({.bat = Cycle(BATS, i), .helmet = Cycle(HELMETS, i), .team = "IND"},
                          LooksNumber(i));
            figure->SetNameAndNumber("Side", int(++i));
            figure->SetLeftHanded(leftHanded);
            for (const float yaw : {-15.0f, 170.0f})
                pictures.push_back(Portrait(studio, {230, 380}, {0, 10, 0}, 21, yaw));
            studio.Clear();
        }
    }
    studio.Save("kits", pictures, 8);
}

GALLERY_SHEET(heads) {
    std::vector<Bitmap> pictures;
    for (size_t i = 0; i < GameData::HAIR_STYLES.size() + std::size(HELMETS); ++i) {
        const bool isBare = i < GameData::HAIR_STYLES.size();
        const Ref<Figure> figure =
            Figure::Create(nullptr, isBare ? Figure::Outfit::Fielder : Figure::Outfit::Batsman);
        figure->Dress({"MI", "ROOKIE", Cycle(HELMETS, i)}, LooksNumber(i));
        for (const float yaw : {15.0f, 110.0f}) {
            pictures.push_back(
                Portrait(studio, {220, 250}, figure->Head()->Position() + AXIS_UP * 0.7f, 4.6f, yaw));
        }
        studio.Clear();
    }
    studio.Save("heads", pictures, 8);
}

GALLERY_SHEET(outfits) {
    using enum Figure::Outfit;
    std::vector<Bitmap> pictures;
    for (const Figure::Outfit outfit : {Batsman, Fielder, Keeper, Umpire}) {
        const Ref<Figure> figure = Figure::Create(nullptr, outfit);
        if (outfit != Umpire)
            figure->Dress({"RCB", "MASTER", "KVR_Titanium"}, LooksNumber(size_t(outfit) + 2));
        for (const float yaw : {10.0f, 125.0f})
            pictures.push_back(Portrait(studio, {380, 680}, {0, 10, 0}, 21, yaw));
        studio.Clear();
    }
    studio.Save("outfits", pictures, 4);
}

/// The striker as the player sees him: waiting, then meeting balls that are not where the shots were keyed.
GALLERY_SHEET(crease) {
    struct Ball {
        const char* shot;
        Vec3 position;
    };
    constexpr Ball BALLS[] = {{"Loft_LoftedOffDrive", {-7, 2, 85}},
                              {"Loft_LoftedSquareCut", {-10, 5, 87}},
                              {"Loft_LoftedOnDrive", {2, 7, 85}},
                              {"Loft_LoftedPullShot", {2.5f, 7, 85}},
                              {"Loft_HookShot", {-1, 16, 85}}};
    constexpr glm::ivec2 SIZE{640, 720};

    BuildStadium(int(std::ssize(GROUND_NAMES)) - 1);
    Instantiate("grounds/wicket")->SetPosition(world::UPPER_STUMPS);
    const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    camera->node->SetPose(world::DUEL_VIEW.position, world::DUEL_VIEW.rotation);
    camera->fieldOfView = world::DUEL_VIEW.fieldOfView;
    const Ref<Figure> striker = Figure::Create(nullptr, Figure::Outfit::Batsman);
    striker->node->SetPose(world::STRIKER, {0, world::STRIKER_YAW, 0});
    striker->Dress({"CSK", "DCS", "KVR_Titanium"}, LooksNumber(0));
    striker->SetNameAndNumber("Varma", 27);
    striker->animator->Play("stance_2", 0.55f);

    AddTheOthers();

    std::vector<Bitmap> pictures{studio.Shoot(SIZE)};
    const Ref<Node> ball = Instantiate("grounds/ball");
    for (const auto& [shot, position] : BALLS) {
        ball->SetPosition(position);
        striker->ReachFor(position);
        striker->animator->Play(shot, Figure::StrikeOf(shot).time / striker->animator->ClipLength(shot));
        pictures.push_back(studio.Shoot(SIZE));
    }
    studio.Save("crease", pictures, 3);
}

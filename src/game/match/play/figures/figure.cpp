// A figure's making, its bones and its clips.
#include "game/match/play/figures/figure.h"

#include "engine/animation/animator.h"
#include "engine/render/model.h"
#include "engine/render/renderers.h"
#include "game/match/play/figures/jersey_namer.h"

namespace game {
namespace {

constexpr const char* CLIPS = "figures/body";
constexpr float BLEND_TIME = 0.16f;

struct OutfitInfo {
    const char* model;
    const char* idle;
};

/// In the order of Figure::Outfit.
constexpr OutfitInfo OUTFITS[] = {
    {"figures/batsman", "menu_idle"},
    {"figures/fielder", "idle"},
    {"figures/keeper", "idle"},
    {"figures/umpire", "umpire_idle"},
};

/// Steps by the golden ratio, which keeps any number of phases well apart and costs the match no random draw.
float NextPhase() {
    // Shared by all figures, so each one built gets the next phase: 0.618, then 0.236, then 0.854.
    static float phase = 0;
    return phase = std::fmod(phase + 0.618034f, 1.0f);
}

// A missing clip and a missing event end alike: the fault is reported and a default moment
// returned.
ClipMoment MomentOf(std::string_view clipName, std::string_view eventName) {
    const AnimationClipPtr clip = ClipSet::Load(CLIPS).Find(clipName);
    if (const AnimationEvent* event = clip ? clip->FindEvent(eventName) : nullptr) {
        return {event->time, event->point};
    }
    ReportFault(fmt::format("no clip \"{}\" has the event {}", clipName, eventName));
    return {};
}

}  // namespace

Ref<Figure> Figure::Create(Ref<Node> parent, Outfit outfit, std::string name) {
    const Ref<Node> node = parent ? parent->AddChild(std::move(name)) : Node::Create(std::move(name));
    if (parent) node->layer = parent->layer;
    const Ref<Figure> figure = node->Add<Figure>(outfit);
    // Build reads the outfit and the node, so it can run only once the component has been added.
    figure->Build();
    return figure;
}

void Figure::Build() {
    const OutfitInfo& info = OUTFITS[static_cast<int>(outfit)];
    body = Instantiate(info.model, node);
    // These parts are used without a check, so each outfit's model must have skin, clothes and
    // lettering.
    bareSkin = Part("skin")->mesh;
    bareClothes = Part("clothes")->mesh;
    jerseyNamer = Part("lettering")->node->Add<JerseyNamer>();
    WearHead({});

    animator = node->Add<Animator>();
    animator->AddClips(CLIPS);
    animator->applyRootMotion = true;
    animator->blendTime = BLEND_TIME;
    animator->loopPhase = NextPhase();
    animator->adjustPose = [this] { BendShot(); };
    // Subscribed before the first Play, so no clip starts unseen. A clip without a contact event
    // drops the reach; one with the event keeps it.
    animator->onClipStarted.Add(this, [this] {
        if (!animator->Clip()->FindEvent(CONTACT_EVENT)) reach.reset();
    });
    animator->Play(info.idle);
}

Ref<MeshRenderer> Figure::Part(std::string_view name) const {
    // A missing part gives null, but the parts node itself is expected in each model.
    const Ref<Node> part = body->Find("parts")->TryFind(name);
    return part ? part->Get<MeshRenderer>() : nullptr;
}

void Figure::SetVisible(bool visible) {
    // Only the parts are switched, so the figure's own node and its animator stay active while it
    // is hidden.
    body->Find("parts")->SetActive(visible);
}

bool Figure::IsVisible() const {
    // Reads the parts' own switch, so a figure under an inactive parent can still count as
    // visible.
    return body->Find("parts")->IsActiveSelf();
}

Ref<Node> Figure::Bone(std::string_view name) const {
    return body->Find(name);
}

Ref<Node> Figure::LeftHand() const {
    return Bone("palm_l");
}

Ref<Node> Figure::RightHand() const {
    return Bone("palm_r");
}

Ref<Node> Figure::Head() const {
    return Bone("head");
}

Vec3 Figure::BatHitPoint() const {
    // The bone is used unchecked, so ask this only of a model that has the bat's bones.
    return Bone("bat_middle")->Position();
}

Vec3 Figure::BatTip() const {
    return Bone("bat_tip")->Position();
}

ClipMoment Figure::StrikeOf(std::string_view shot) {
    // Read from the clip's data, not from playback, so the moment is known before the shot is
    // played.
    return MomentOf(shot, CONTACT_EVENT);
}

ClipMoment Figure::ReleaseOf(std::string_view delivery) {
    return MomentOf(delivery, RELEASE_EVENT);
}

}  // namespace game

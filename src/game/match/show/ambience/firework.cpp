/*
 * Builds a fountain of sparks with coloured shells above it, and runs the timing of those shells.
 * SetUp puts the particle systems and the sound on child nodes, then hands the stars and the flash
 * to the component. Activating the node starts Fire, which waits, picks a place and a colour, and
 * emits both by hand. The fountain runs at its own steady rate and takes no part in that loop.
 */
#include "game/match/show/ambience/firework.h"

#include "engine/audio/audio.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"

namespace game {
namespace {

constexpr Color SHELL_COLORS[] = {Color::FromHex(0xFF4D6A), Color::FromHex(0xFFC933),
                                  Color::FromHex(0x3DDCFF), Color::FromHex(0x7DFF5C),
                                  Color::FromHex(0xFF6BF0)};
constexpr float SPARKS_A_SECOND = 70;
constexpr float NEAR_SPARKS_A_SECOND = 260;
constexpr int STARS_A_SHELL = 64;
constexpr float LOWEST_BURST = 190;
constexpr float HIGHEST_BURST = 330;
constexpr float BURST_SCATTER = 60;
// The random wait before a burst, from nothing up to this; the fixed SHORTEST_PAUSE follows the
// burst. One shell therefore comes 0.55 to 1.15 seconds after the last.
constexpr float LONGEST_PAUSE = 0.6f;
constexpr float SHORTEST_PAUSE = 0.55f;

}  // namespace

void Firework::SetUp(Node& node, int seed, bool isNear) {
    const TexturePtr spark = Texture::Load("grounds/spark");
    // Must come before the component is added: OnEnable then waits for the node to be activated,
    // when the stars, the flash and the seed are all in place.
    node.SetActive(false);
    // Watched from near, many fine sparks drawn over one another keep the column gold; added up they would
    // glare white.
    const ParticleStyle fountain{
        .texture = spark,
        .blend = isNear ? Blend::Alpha : Blend::Additive,
        .colors = {Color::FromHex(0xFFE9A0), Color::FromHex(0xFFC233), Color::FromHex(0xFF8A1F)},
        .size = isNear ? 0.9f : 4,
        .lifetime = {0.5f, 1.0f},
        .speed = isNear ? Vec2(75, 115) : Vec2(120, 200),
        .spread = isNear ? 9.0f : 7.0f,
        .gravity = isNear ? 140.0f : 150.0f,
        .drag = isNear ? 0.4f : 0,
        .streak = isNear ? 0.035f : 0.06f};
    node.AddChild("Fountain")->Add<ParticleSystem>(fountain, isNear ? NEAR_SPARKS_A_SECOND : SPARKS_A_SECOND);
    // No rate is given here, unlike the fountain: Fire asks for these stars 64 at a time.
    const Ref<ParticleSystem> stars =
        node.AddChild("Stars")->Add<ParticleSystem>(ParticleStyle{.texture = spark,
                                                                  .blend = Blend::Alpha,
                                                                  .size = 5.5f,
                                                                  .lifetime = {0.9f, 1.3f},
                                                                  .speed = {150, 190},
                                                                  .gravity = 45,
                                                                  .drag = 2.2f,
                                                                  .streak = 0.22f});
    // One glow lives 0.18 seconds, less than the 0.55 between shells, so two flashes of the same
    // firework never overlap.
    const Ref<ParticleSystem> flash = node.AddChild("Flash")->Add<ParticleSystem>(ParticleStyle{
        .texture = Texture::Load("grounds/glow"), .size = 170, .lifetime = Vec2(0.18f), .speed = Vec2(0)});
    node.AddChild("Sound")->Add<AudioSource>(AudioClip::Load("sounds/match/firework"))->playOnEnable = true;

    const Ref<Firework> firework = node.Add<Firework>();
    firework->stars = stars;
    firework->flash = flash;
    firework->random.Seed(seed);
}

void Firework::OnEnable() {
    StartRoutine(Fire());
}

Routine Firework::Fire() {
    for (;;) {
        co_await Seconds(random.Float(0, LONGEST_PAUSE));
        // The offset is added along the world's axes, so turning the node does not tilt it: a node
        // at height 0 has its shells 190 to 330 up and at most 60 to either side.
        const Vec3 burst = node->Position() + Vec3(random.Float(-BURST_SCATTER, BURST_SCATTER),
                                                   random.Float(LOWEST_BURST, HIGHEST_BURST), 0);
        const Color color = random.Pick(SHELL_COLORS);
        // The colours are set before Emit so that this shell gets them. The last one is 70% of the
        // way to white, so the stars pale as they die.
        stars->style.colors = {color, color, Lerp(color, colors::WHITE, 0.7f)};
        stars->Emit(STARS_A_SHELL, burst);
        flash->style.colors = {color};
        flash->Emit(1, burst);
        co_await Seconds(SHORTEST_PAUSE);
    }
}

}  // namespace game

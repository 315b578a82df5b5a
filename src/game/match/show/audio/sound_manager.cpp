/*
 * Plays match sounds on two kinds of source. Each slot has its own, which can loop, be stopped and
 * be asked whether it is playing; stings and effects are one-shots that share one source each,
 * with clips looked up by name. Binding loads the clips and sets the volumes, which are worked out
 * again when the switch is reread, the crowd slider moves or the game resumes.
 */
#include "game/match/show/audio/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/host/preferences.h"
#include "game/match/show/audio/bgm_manager.h"
#include "game/records/presentation/audio/sound_switch.h"

namespace game {
namespace {

struct Slot {
    std::string_view clip;
    float volume;
    /// The crowd's own two follow the settings' crowd volume instead.
    bool isCrowd = false;
};

// The order must match SoundType, whose value is the index into the sources made from this table.
constexpr Slot SLOTS[] = {{"crowd", 0.4f, true}, {"cheer", 0.4f, true}, {"stroke", 1},
                          {"loft", 1},           {"stumps", 1},         {"retired", 0.4f},
                          {"cup", 0.4f},         {"school_cup", 0.4f},  {"bike", 0.4f}};

constexpr std::string_view ONE_SHOTS[] = {
    "four", "six", "wicket", "bowler_selection", "winning", "bat_input", "coins", "particle", "button"};

AudioClipPtr MatchSound(std::string_view name) {
    return AudioClip::Load(fmt::format("sounds/match/{}", name));
}

}  // namespace

void SoundManager::OnBind() {
    for (const Slot& slot : SLOTS) sounds.push_back(node->Add<AudioSource>(MatchSound(slot.clip)));
    for (std::string_view name : ONE_SHOTS) oneShots[name] = MatchSound(name);
    stings = node->Add<AudioSource>();
    effects = node->Add<AudioSource>();
    // The settings set it as it changes; a match begins at what they last stored.
    crowdVolume = Preferences::GetFloat(CROWD_VOLUME_KEY, CROWD_VOLUME);
    SetVolume();
}

void SoundManager::OnStart() {
    if (BGMManager::instance) BGMManager::instance->StopMusic();
}

void SoundManager::OnApplicationPause(bool paused) {
    // Pausing zeroes the slots' volumes without stopping them here; SetVolume works the levels out
    // again on return.
    if (!paused) return SetVolume();
    for (const Ref<AudioSource>& sound : sounds) sound->volume = 0;
}

void SoundManager::SetVolume() {
    volumeInGame = IsSoundOn() ? 1 : 0;
    // With the crowd at 0.25, crowd and cheer play at 0.25 and retired stays at 0.4; with the
    // switch off all of them become 0.
    for (size_t i = 0; i < sounds.size(); ++i)
        sounds[i]->volume = (SLOTS[i].isCrowd ? crowdVolume : SLOTS[i].volume) * volumeInGame;
    effects->volume = volumeInGame;
}

void SoundManager::SetCrowdVolume(float volume) {
    crowdVolume = volume;
    SetVolume();
}

float SoundManager::VolumeOf(SoundType soundType) const {
    return sounds[static_cast<size_t>(soundType)]->volume;
}

void SoundManager::PlaySound(SoundType soundType, bool play, bool loop) {
    AudioSource& sound = *sounds[static_cast<size_t>(soundType)];
    sound.loop = loop;
    play ? sound.Play() : sound.Stop();
}

bool SoundManager::IsPlaying(SoundType soundType) const {
    return sounds[static_cast<size_t>(soundType)]->IsPlaying();
}

void SoundManager::PlaySting(std::string_view name, float volume) {
    // Set anew for each sting, because they share a source but differ in level; SetVolume does not
    // touch this source.
    stings->volume = volume * volumeInGame;
    stings->PlayOneShot(oneShots.at(name));
}

void SoundManager::PlayEffect(std::string_view name) {
    effects->PlayOneShot(oneShots.at(name));
}

}  // namespace game

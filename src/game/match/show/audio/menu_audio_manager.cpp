/*
 * Sets up a single manager with three sources, for music, effects and the looping card counter,
 * and mutes or unmutes everything through the mixer volume. Turning the sound on or off is both
 * applied and stored, while an advertisement changes the mixer alone.
 */
#include "game/match/show/audio/menu_audio_manager.h"

#include "base/random.h"
#include "engine/audio/audio.h"
#include "game/match/show/audio/bgm_manager.h"
#include "game/match/show/audio/sfx_manager.h"
#include "game/player/platform/mobile_ad_manager.h"
#include "game/records/presentation/audio/sound_switch.h"

namespace game {
namespace {

constexpr float MUSIC_VOLUME = 0.5f;
constexpr std::string_view OFFER_SOUNDS[] = {"offer_1", "offer_2"};

AudioClipPtr MenuSound(std::string_view name) {
    return AudioClip::Load(fmt::format("sounds/menu/{}", name));
}

}  // namespace

void CreateAudioManagers() {
    Node::Create("MenuAudioManager")->Add<MenuAudioManager>();
    Node::Create("BGMManager")->Add<BGMManager>();
    Node::Create("SFXManager")->Add<SFXManager>();
}

void MenuAudioManager::OnCreate() {
    // A second copy returns here, before it can subscribe to the advertisement event or add
    // sources that would play another menu track.
    if (!BecomeSingleton(Instance)) return;
    MobileAdManager::adPlaying.Add(this, &MenuAudioManager::OnAdsPlay);
    sfxAudioSource = node->Add<AudioSource>();
    kitBagCardCounterSource = node->Add<AudioSource>(MenuSound("card_counter"));
    kitBagCardCounterSource->loop = true;
    bgmAudioSource = node->Add<AudioSource>(AudioClip::Load("bgm/menu"));
    bgmAudioSource->loop = true;
    bgmAudioSource->volume = MUSIC_VOLUME;
    bgmAudioSource->playOnEnable = true;
    // Puts the stored switch into the mixer before the music starts, so a muted game is silent
    // from the first note.
    Switch(IsSoundOn());
    BGMSound(true);
}

void MenuAudioManager::Switch(bool on) {
    AudioMixer::volume = on ? 1 : 0;
    Preferences::SetInt(SOUND_SWITCH_KEY, on);
}

void MenuAudioManager::OnAdsPlay(bool play) {
    // Sound returns only if the advertisement has ended and the switch is on; nothing is stored,
    // so the player's choice is kept.
    AudioMixer::volume = !play && IsSoundOn() ? 1 : 0;
}

void MenuAudioManager::PlayEffect(std::string_view name) {
    sfxAudioSource->Stop();
    sfxAudioSource->clip = MenuSound(name);
    sfxAudioSource->Play();
}

void MenuAudioManager::PlayOffersPopUpSound() {
    PlayEffect(Random().Pick(OFFER_SOUNDS));
}

void MenuAudioManager::PlayCoinAddSound() {
    sfxAudioSource->PlayOneShot(MenuSound("coin"));
}

void MenuAudioManager::PlayCardCounter() {
    kitBagCardCounterSource->Play();
}

void MenuAudioManager::StopCardCounter() {
    kitBagCardCounterSource->Stop();
}

void MenuAudioManager::BGMSound(bool isPlay) {
    isPlay ? bgmAudioSource->Play() : bgmAudioSource->Stop();
}

}  // namespace game

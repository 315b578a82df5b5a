/*
 * Plays clips through a source that survives scene changes, with the volume and on-off state kept
 * in preferences under keys the derived class passes in. With nothing stored, the volume is 1 and
 * the state is on.
 */
#include "game/match/show/audio/stored_volume_player.h"

#include "engine/audio/audio.h"
#include "engine/host/preferences.h"

namespace game {

void StoredVolumePlayer::OnCreate() {
    node->KeepAcrossScenes();
    source = node->Add<AudioSource>();
    // Goes through SetVolume, so a first run also stores the default.
    SetVolume(Preferences::GetFloat(volumeKey, 1));
}

void StoredVolumePlayer::SetVolume(float vol) {
    source->volume = vol;
    Preferences::SetFloat(volumeKey, vol);
}

bool StoredVolumePlayer::isPlaying() const {
    return source->IsPlaying();
}

bool StoredVolumePlayer::IsOn() const {
    return Preferences::GetInt(stateKey, 1) == 1;
}

void StoredVolumePlayer::PlayFromStart(std::string_view clip, bool loop) {
    if (!IsOn()) return;
    source->clip = AudioClip::Load(clip);
    source->loop = loop;
    source->Play();
}

void StoredVolumePlayer::PlayOver(std::string_view clip) {
    if (IsOn()) source->PlayOneShot(AudioClip::Load(clip));
}

void StoredVolumePlayer::Stop() {
    source->Stop();
}

void StoredVolumePlayer::Restart() {
    source->Play();
}

}  // namespace game

// What the older music and effects managers share: one source, a stored volume and a stored on-off state.
// Every copy outlives its scene.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class StoredVolumePlayer : public Component {
public:
    void SetVolume(float vol);
    bool isPlaying() const;

protected:
    StoredVolumePlayer(const char* volumeKey, const char* stateKey)
        : volumeKey(volumeKey), stateKey(stateKey) {}

    void OnCreate() override;

    // These two do nothing while the state is off.
    void PlayFromStart(std::string_view clip, bool loop);
    void PlayOver(std::string_view clip);

    void Stop();
    void Restart();

private:
    bool IsOn() const;

    const char* volumeKey;
    const char* stateKey;
    Ref<AudioSource> source;
};

}  // namespace game

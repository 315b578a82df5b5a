// The match's sounds, commentary aside: the crowd, bat and stumps, and the stings for each event.
// All of them follow the sound switch, and the crowd falls silent while the game is minimised.
#pragma once

#include <array>
#include <map>

#include "engine/scene/component.h"
#include "game/match/play/core/show_parts.h"
#include "game/records/fwd.h"

namespace game {

class SoundManager final : public Component, public MatchSounds {
public:
    using SoundType = game::SoundType;

    /// Starts that slot from its beginning, or stops it.
    void PlaySound(SoundType soundType, bool play, bool loop) override;
    bool IsPlaying(SoundType soundType) const;

    void PlayFourSound() override { PlaySting("four"); }
    void PlaySixSound() override { PlaySting("six"); }
    void PlayWicketSound() override { PlaySting("wicket"); }
    void PlayBowlerSelectorSound() override { PlaySting("bowler_selection"); }
    void PlayWinningSound() { PlaySting("winning", WINNING_VOLUME); }
    void PlayBatInputSound() override { PlaySting("bat_input", 1); }

    void PlayCoinsAdd() { PlayEffect("coins"); }
    void PlayParticleSound() { PlayEffect("particle"); }
    void PlayButtonSound() override { PlayEffect("button"); }

    /// Reads the sound switch again.
    void SetVolume();

private:
    static constexpr float STING_VOLUME = 0.5f;
    static constexpr float WINNING_VOLUME = 0.65f;

    void OnBind() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    void PlaySting(std::string_view name, float volume = STING_VOLUME);
    void PlayEffect(std::string_view name);

    /// By `SoundType`.
    std::vector<Ref<AudioSource>> sounds;
    Ref<AudioSource> stings;
    Ref<AudioSource> effects;
    /// Loaded beforehand, so that nothing is read from storage in the middle of a ball.
    std::map<std::string_view, AudioClipPtr> oneShots;
    float volumeInGame = 1;
};

}  // namespace game

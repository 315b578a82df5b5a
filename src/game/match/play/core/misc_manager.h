// Sounds and adverts that the match's screens ask for without knowing who plays them.
// Each sound stays silent while its player does not exist.
#pragma once

namespace game::MiscManager {

void PlayButtonClickSound();
void PlayCheerLeadersMusic();
/// The menu music loop.
void StartBGM();

// This platform shows no adverts; the places that would are kept.
inline void ShowRandomAd() {}
inline void ShowBannerAd() {}
inline void HideBannerAd() {}
inline void ShowAdNetworkVideoAd() {}
inline void WatchVideoToAutoScore() {}

/// Nothing on this platform tells where the player is, so this stays false.
inline bool isIndianUser = false;
inline bool IsIndianUser() {
    return isIndianUser;
}

}  // namespace game::MiscManager

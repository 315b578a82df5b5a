/*
 * Asks whether a dismissed batsman should be revived, and gives the reply through a callback.
 * ShowBuzzer stores the callback and picks the way to pay by the number of revives so far; a paid
 * token or a finished video leads to BuzzerPressed, and giving up answers false. The count is
 * never reset here, so it lasts as long as this component.
 */
#include "game/match/show/hud/revive_buzzer.h"

#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/player/data/my_xml_prefs.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/game_data.h"

namespace game {

REGISTER_CONTROLLER(ReviveBuzzer);

void ReviveBuzzer::OnBind() {
    OnClick("video", &ReviveBuzzer::WatchVideo);
    OnClick("token", &ReviveBuzzer::UseToken);
    OnClick("giveUp", &ReviveBuzzer::OnGiveUp);
    OnClick("tokenPacks/close", [this] { ShowPurchasePopUp(false); });
    progressBar->displayOnly = true;
}

void ReviveBuzzer::OnEnable() {
    MyPluginManager::OnRewardedAdsCompleteEvent.Add(this, &ReviveBuzzer::WatchVideoCallBack);
}

void ReviveBuzzer::OnDisable() {
    MyPluginManager::OnRewardedAdsCompleteEvent.Remove(this);
}

void ReviveBuzzer::ShowBuzzer(bool /*enable*/, CALLBACK answer) {
    callback = std::move(answer);
    const int format = Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH);
    // Refused without showing anything, yet the callback still runs, so the caller can wait for it
    // in every case.
    if (iReviveCount >= MAX_REVIVES ||
        (format != GameData::MY_CAREER_MATCH && format != GameData::CHALLENGES))
        return Answer(false);
    // Counts 0 and 1 offer the video, and from 2 on the token button replaces it: the third revive
    // has count 2 and costs 10.
    const bool paysWithTokens = iReviveCount >= 2;
    btn_UseToken->SetActive(paysWithTokens);
    btn_WatchVideo->SetActive(!paysWithTokens);
    if (paysWithTokens) txt_TokenNeededForRevival->Set(tokenRevivalCount[iReviveCount]);
    txt_TotalToken->Set(MyXMLPrefs().ShownTokens());
    ShowBuzzer(true);
}

void ReviveBuzzer::ShowBuzzer(bool enable) {
    progressBar->SetValue(progressBar->Maximum());
    // Also marks whether an offer is open, which WatchVideoCallBack checks before it revives.
    showProgress = enable;
    if (!enable) obj_PopUP->SetActive(false);
    SetActive(enable);
}

void ReviveBuzzer::Answer(bool revived) {
    // The member is emptied before the call, so an answer is given once only, and the callback may
    // store a new one through ShowBuzzer without losing it.
    if (CALLBACK answer = std::exchange(callback, nullptr)) answer(revived);
}

void ReviveBuzzer::BuzzerPressed() {
    // Counted only after payment, because the old count is the index of the price just paid.
    ++iReviveCount;
    ShowBuzzer(false);
    Answer(true);
}

void ReviveBuzzer::OnGiveUp() {
    MiscManager::PlayButtonClickSound();
    ShowBuzzer(false);
    Answer(false);
}

void ReviveBuzzer::UseToken() {
    MiscManager::PlayButtonClickSound();
    // ShowBuzzer turns away a count of MAX_REVIVES, which would read past the last price.
    const int need = tokenRevivalCount[iReviveCount];
    const MyXMLPrefs wallet;
    // With too few tokens nothing is deducted and the buzzer stays open behind the packs, its
    // answer still pending.
    if (wallet.GetPrefsTokens() < need) return ShowPurchasePopUp(true);
    wallet.DeductTokens(need);
    BuzzerPressed();
}

void ReviveBuzzer::WatchVideo() {
    MiscManager::PlayButtonClickSound();
    // Starting the video revives nobody; that waits for the completion event with the same
    // placement.
    MyPluginManager::instance->ShowAdNetworkRewardedVideo(VIDEO_PLACEMENT);
}

/// Only a video watched to the end revives, and only while the buzzer still asks.
void ReviveBuzzer::WatchVideoCallBack(const std::string& placement) {
    if (placement == VIDEO_PLACEMENT && showProgress) OnWatchVideoSuccess();
}

void ReviveBuzzer::ShowPurchasePopUp(bool isShow) {
    if (isShow) CheckForOffers();
    obj_PopUP->SetActive(isShow);
}

void ReviveBuzzer::CheckForOffers() {
    // The layout numbers packs from one, so index 0 switches pack1/offer.
    for (size_t pack = 0; pack < isTokenOffer.size(); ++pack)
        obj_PopUP->Find(fmt::format("pack{}/offer", pack + 1))->SetActive(isTokenOffer[pack]);
}

void ReviveBuzzer::RefreshUI() {
    txt_TotalToken->Set(MyXMLPrefs().ShownTokens());
    ShowPurchasePopUp(false);
}

std::string OfferTimeText(long long seconds) {
    const long long days = seconds / 86400;
    // Whole days are taken out of the hours, and likewise below. For 93784 seconds that leaves 1
    // day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds.
    const long long hours = seconds / 3600 % 24;
    const long long minutes = seconds / 60 % 60;
    const long long secs = seconds % 60;
    const std::string clock = fmt::format("{:02}hr :{:02}m :{:02}s", hours, minutes, secs);
    return days > 0 ? fmt::format("{:02}d :{}", days, clock) : clock;
}

}  // namespace game

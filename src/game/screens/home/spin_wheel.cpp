/*
 * Runs two offline rewards: a twelve-segment spin wheel and a gift box. The panel starts a spin;
 * the wheel picks its segment at once from weighted or scripted odds, and the turning that follows
 * only leads to that result. When the wheel stops it calls back to the panel, which raises the
 * spin count, pays the wallet and shows the win. The spin count, the scripted results and the end
 * of the period live in the preferences, so they carry over between sessions, and a new period
 * clears them. The gift box shares only the random draw, the pictures and the wallet.
 */
#include "game/screens/home/spin_wheel.h"

#include <numeric>

#include "base/random.h"
#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/scoring/preference_utility.h"
#include "game/match/show/audio/sfx_manager.h"
#include "game/player/data/my_xml_prefs.h"
#include "game/screens/home/home_ui_manager.h"
#include "game/screens/home/topbar_manager.h"
#include "game/screens/store/store_context.h"

namespace game {
namespace {

// Spins finished in the current period; ResetAllData sets it back to 0 but leaves the total below
// alone.
constexpr const char* SPIN_COUNT = "KVR2_SpinCount";
constexpr const char* TOTAL_SPIN_COUNT = "KVR2_TotalSpinCount";
constexpr const char* PROBABILITY_CHECK = "KVR2_probabilityCheck";
// Holds the text "true" once a first spin has been made. It is not cleared with the period, so the
// first-ever odds are not repeated in later periods.
constexpr const char* SPIN_ENABLED = "KVR2_SpinEnabled";
constexpr const char* FREE_SPIN_END = "KVR2_FreeSpinEndTimer";
constexpr const char* GIFTS_OPENED = "KVR2_Gift_version1";

// Relative weights, not percentages: they add up to 98, and WeightedChoice scales them to 1000.
// They matter only when ChooseSegment falls through to the weighted result.
constexpr int CHANCES[SpinWheelManager::SEGMENTS] = {20, 20, 10, 5, 3, 10, 5, 3, 10, 10, 1, 1};
constexpr const char* TOKENS_PICTURE = "UI/Currency/token";
constexpr const char* COINS_PICTURE = "UI/Currency/coin";
/// The pointer leans this far at a segment's edge.
constexpr float HANDLE_LEAN = 45;
constexpr float DIMMED = 0.75f;

int DrawFromRandom(int min, int max) {
    return base::Random().Int(min, max);
}

void AddTo(const char* key, int amount) {
    Preferences::SetInt(key, Preferences::GetInt(key) + amount);
}

}  // namespace

REGISTER_CONTROLLER(SpinWheelManager);
REGISTER_CONTROLLER(SpinWheelHandler);
REGISTER_CONTROLLER(GiftHandler);

namespace spin {

// With the wheel's weights, segment 0 ends at 1000 * 20 / 98 = 204.08 and segment 1 at 408.16, so
// a draw of 204 gives 0 and 205 gives 1.
int WeightedChoice(std::span<const int> chances, int draw) {
    const int total = std::accumulate(chances.begin(), chances.end(), 0);
    float running = 0;
    for (int i = 0; i < std::ssize(chances); ++i) {
        running += 1000.f * float(chances[i]) / float(total);
        if (running > float(draw)) return i;
    }
    // Catches a draw that the running sum does not pass, for instance when rounding leaves the sum
    // just short. An empty list gives -1, so callers need at least one chance.
    return int(chances.size()) - 1;
}

// The scripted odds go by spins already finished in the period: 0, 1 or 2. The first two branches
// start the record afresh and the next two append to it, because the third spin reads the first
// two results back.
int ChooseSegment(int weighted, bool firstEver, int spinCount, std::string& probabilityCheck,
                  const Draw& draw) {
    const auto append = [&](int segment) {
        probabilityCheck += fmt::format("/{}", segment);
        return segment;
    };
    if (firstEver) {
        // Draws 60 to 99 give segment 4, so 5 tokens come up 40% of the time and 1 token 60%.
        const int segment = draw(0, 100) > 59 ? 4 : 0;
        probabilityCheck = std::to_string(segment);
        return segment;
    }
    if (spinCount == 0) {
        const int d = draw(0, 100);
        // All three are odd segments, so this spin pays coins: 500 at 60%, 2500 is not among them,
        // 2000 at 30% and 20000 at 10%.
        const int segment = d < 60 ? 1 : d < 90 ? 5 : 11;
        probabilityCheck = std::to_string(segment);
        return segment;
    }
    if (spinCount == 1) {
        const int d = draw(0, 100);
        // 1000 coins at 70%, 1 token at 25% and 5 tokens at 5%.
        return append(d < 70 ? 9 : d < 95 ? 0 : 4);
    }
    if (spinCount == 2) {
        const int d = draw(0, 100);
        int segment = d < 90 ? 0 : d < 99 ? 4 : 10;
        // The correction needs the first two results; without them the spin stands as drawn.
        const std::vector<std::string> earlier = base::Split(probabilityCheck, "/");
        const std::optional<int> a = earlier.size() >= 2 ? base::ParseInt(earlier[0]) : std::nullopt;
        const std::optional<int> b = earlier.size() >= 2 ? base::ParseInt(earlier[1]) : std::nullopt;
        if (a && b) {
            // After "0/4" a drawn 10 is taken back and becomes 4 or 0 at even odds, so 5 tokens
            // are not followed by 10.
            if (*a == 0 && *b == 4 && segment == 10) {
                segment = draw(0, 100) <= 49 ? 4 : 0;
            } else if (((*a != 0 && *b == 9) || (*a == 0 && *b == 0)) && segment == 0) {
                segment = draw(0, 100) > 89 ? 10 : 4;
            }
        }
        return append(segment);
    }
    return weighted;
}

// Speed falls in a straight line with the distance covered, not with time. With 7 rounds and a
// target of -135, the phase begins at turn 5, rotation 0: travelled is 0 and the speed is `fast`.
// At turn 7, rotation -135, travelled is 855 of 855 and the speed is `slow`. `slow` must be above
// 0 for the wheel to reach its target.
float StoppingSpeed(float fast, float slow, int turns, int rounds, float rotation, float finalRotation) {
    const float travelled = 720 + 360.f * float(turns - rounds) - rotation;
    return slow + (fast - slow) * (1 - travelled / (720 - finalRotation));
}

Gift GiftFor(int opened, int tokens, int coins, const Draw& draw) {
    constexpr int TOKEN_GIFT_EVERY = 5;
    constexpr int FEW_TOKENS = 5;
    constexpr int FEW_COINS = 20000;
    // Tokens come with the first gift and then with every fifth, at `opened` 0, 4, 9, 14 and so
    // on.
    if (opened == 0 || (opened + 1) % TOKEN_GIFT_EVERY == 0) {
        if (tokens > FEW_TOKENS) return {.tokens = true, .amount = 1};
        // Draws 26 to 49 give two tokens, 24 chances in 50. A token count of -1 also lands here.
        return {.tokens = true, .amount = draw(0, 50) > 25 ? 2 : 1};
    }
    return {.tokens = false, .amount = coins <= FEW_COINS ? draw(200, 500) : draw(50, 300)};
}

}  // namespace spin

// The wheel

void SpinWheelManager::OnBind() {
    if (const Ref<Node> button = node->TryFind("spin")) {
        startButton = button->Require<Button>();
        OnClick("spin", &SpinWheelManager::OnSpinButtonClick);
    }
    // Items that were set beforehand are kept. The list must be filled before OnStart, which
    // divides the circle by its size.
    if (items.empty()) {
        for (int i = 0; i < SEGMENTS; ++i) items.push_back({.text = "", .chance = CHANCES[i]});
    }
}

void SpinWheelManager::OnStart() {
    itemDegree = 360.f / float(items.size());
}

void SpinWheelManager::OnSpinButtonClick() {
    if (!IsWheelSpinning()) Spin();
}

void SpinWheelManager::Spin() {
    if (items.size() < 3) return LogError("Minimum Items Count Is 3.");
    // The fast phase lasts spinRounds - 2 turns, so 3 is the least that gives it a full turn.
    if (spinRounds < 3) return LogError("Minimum Spin Count Is 3.");
    if (spinSpeed <= 0 || minSpinSpeed <= 0) return LogError("Negative speed or 0 value will work.");

    if (startButton) startButton->interactable = false;
    if (const Ref<Node> particles = node->TryFind("happyParticle")) particles->SetActive(false);
    wheel->SetLocalRotation(Euler(0, 0, 0));
    handle->SetLocalRotation(Euler(0, 0, 0));
    mSpinCount = 0;
    rotationSpin = 0;
    lastEdge = 0;

    std::vector<int> chances;
    for (const SpinItem& item : items) chances.push_back(item.chance);
    const int weighted = spin::WeightedChoice(chances, DrawFromRandom(0, 1000));
    const bool firstEver = Preferences::GetString(SPIN_ENABLED) != "true";
    if (firstEver) Preferences::SetString(SPIN_ENABLED, "true");
    // The count is still that of the finished spins, as OnSpinComplete raises it only when the
    // wheel stops.
    const int count = Preferences::GetInt(SPIN_COUNT);
    std::string check = Preferences::GetString(PROBABILITY_CHECK);
    selectedItem = spin::ChooseSegment(weighted, firstEver, count, check, DrawFromRandom);
    Preferences::SetString(PROBABILITY_CHECK, check);
    if (firstEver || count < 3) LogInfo("Probility check : {}", check);

    // Aims at the middle of the segment: with 30 degrees each, segment 4 stops at -4.5 * 30 =
    // -135. Rotation runs negative throughout.
    finalRotation = -(float(selectedItem) + 0.5f) * itemDegree;
    isSpinningFianl = false;
    isSpinning = true;
}

void SpinWheelManager::OnUpdate() {
    if (IsWheelSpinning()) TurnWheel();
}

void SpinWheelManager::TurnWheel() {
    const float step = Time::Delta();
    if (isSpinning) {
        rotationSpin -= spinSpeed * step;
        if (rotationSpin <= -360) {
            rotationSpin += 360;
            ++mSpinCount;
        }
        if (mSpinCount >= spinRounds - 2) {
            // Drops the overshoot of the last fast turn, so the stopping phase starts with nothing
            // travelled.
            rotationSpin = 0;
            isSpinning = false;
            isSpinningFianl = true;
        }
    } else {
        const float speed =
            spin::StoppingSpeed(spinSpeed, minSpinSpeed, mSpinCount, spinRounds, rotationSpin, finalRotation);
        rotationSpin -= speed * step;
        if (mSpinCount < spinRounds) {
            if (rotationSpin <= -360) {
                rotationSpin += 360;
                ++mSpinCount;
            }
        } else if (rotationSpin <= finalRotation) {
            // A frame's step can pass the target, so the wheel is set exactly on it.
            rotationSpin = finalRotation;
            isSpinningFianl = false;
        }
    }
    wheel->SetLocalRotation(Euler(0, 0, rotationSpin));

    // The pointer leans at each edge and comes back within the first half of the segment.
    const float within = std::fmod(-rotationSpin, itemDegree) / itemDegree;
    // Rises to 1 at a quarter of the segment and is back to 0 at half. At rotation -67.5, 7.5 of
    // 30 degrees gives 0.25 and the full lean. A stopped wheel is at 0.5, so the pointer ends
    // upright.
    const float lean = within < 0.25f ? within * 4 : within < 0.5f ? (0.5f - within) * 4 : 0;
    handle->SetLocalRotation(Euler(0, 0, HANDLE_LEAN * lean * (reverseHandleRotation ? -1.f : 1.f)));
    // Counting whole turns in keeps the number rising over the wrap: 11 at the end of turn 0, then
    // 12. Several edges crossed in one frame make a single tick.
    const int edge = int(std::floor(-rotationSpin / itemDegree)) + mSpinCount * SEGMENTS;
    if (edge != lastEdge && SFXManager::instance) SFXManager::instance->PlaySpinTick();
    lastEdge = edge;

    if (!IsWheelSpinning()) OnFinishedSpin();
}

void SpinWheelManager::OnFinishedSpin() {
    const std::string& text = items[selectedItem].text;
    LogInfo("You have won, item : {}{}", selectedItem, text.empty() ? "" : " ( " + text + " )");
    if (spinHandler) spinHandler->OnSpinComplete(selectedItem);
    if (const Ref<Node> particles = node->TryFind("happyParticle")) particles->SetActive(true);
    if (startButton) startButton->interactable = true;
    if (SFXManager::instance) SFXManager::instance->PlaySpinWin();
}

// The panel

SpinWheelHandler::SpinWheelHandler() = default;
SpinWheelHandler::~SpinWheelHandler() = default;

void SpinWheelHandler::OnBind() {
    // Without this link a finished spin would pay nothing. The pointer is plain and does not own
    // the panel.
    wheelManager->spinHandler = this;
    OnClick("freeSpin", &SpinWheelHandler::OnFreeSpinClick);
    OnClick("watchVideo", &SpinWheelHandler::OnWatchVideoSpinClick);
    OnClick("close", &SpinWheelHandler::OnCloseSpin);
}

void SpinWheelHandler::OnStart() {
    if (const Ref<HomeUIManager> home = HomeUIManager::Find()) {
        topbarManager = home->node->Find<TopbarManager>("topBar");
    }
    ResetText();
    endDateTime = Preferences::GetString(FREE_SPIN_END);
    if (!endDateTime.empty()) {
        // An end that cannot be parsed also counts as over, so a damaged value does not block the
        // spins.
        const std::optional<DateTime> end = DateTime::Parse(endDateTime);
        // A new period begins once the last one is over.
        if (!end || *end <= store::ServerNow()) ResetAllData();
    }
    UpdateSpincount();
    SetVisibilityOfButtons(SpinCount() == 0);
    SpinCount() < spinQuota ? EnableButtonsAfterSpinQuotaOver() : DisableButtonsAfterSpinQuotaOver();
}

void SpinWheelHandler::OnUpdate() {
    // There is no countdown before the period's first finished spin. Afterwards, 3725 seconds left
    // reads 01:02:05, and reaching zero resets the panel while it is open.
    if (endDateTime.empty() || SpinCount() == 0) return;
    const std::optional<DateTime> end = DateTime::Parse(endDateTime);
    if (!end) return;
    const double left = (*end - store::ServerNow()).TotalSeconds();
    if (left <= 0) return ResetAllData();
    const int seconds = int(left);
    timerText->Set(
        fmt::format("NEXT FREE SPIN IN {:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

int SpinWheelHandler::SpinCount() const {
    return Preferences::GetInt(SPIN_COUNT);
}

void SpinWheelHandler::OnSpinIconClick() {
    MiscManager::PlayButtonClickSound();
    SetActive(true);
}

void SpinWheelHandler::UpdateSpincount() {
    txtSpinCount->Set(spinQuota - SpinCount());
}

void SpinWheelHandler::SetVisibilityOfButtons(bool isShowFreeSpinButton) {
    btn_FreeSpin->SetActive(isShowFreeSpinButton);
    btn_WatchVideoForSpin->SetActive(!isShowFreeSpinButton);
}

void SpinWheelHandler::DisableButtonsAfterSpinQuotaOver() {
    const Ref<Button> button = btn_WatchVideoForSpin->Get<Button>();
    if (button) button->interactable = false;
    btn_WatchVideoForSpin->Require<Widget>()->alpha = DIMMED;
}

void SpinWheelHandler::EnableButtonsAfterSpinQuotaOver() {
    const Ref<Button> button = btn_WatchVideoForSpin->Get<Button>();
    if (button) button->interactable = true;
    btn_WatchVideoForSpin->Require<Widget>()->alpha = 1;
}

void SpinWheelHandler::ResetAllData() {
    Preferences::SetString(FREE_SPIN_END, "");
    Preferences::SetInt(SPIN_COUNT, 0);
    Preferences::SetString(PROBABILITY_CHECK, "");
    endDateTime.clear();
    UpdateSpincount();
    btn_FreeSpin->SetActive(true);
    btn_WatchVideoForSpin->SetActive(false);
    ResetText();
    EnableButtonsAfterSpinQuotaOver();
}

void SpinWheelHandler::ResetText() {
    timerText->Set("");
}

void SpinWheelHandler::OnFreeSpinClick() {
    StartSpin();
}

void SpinWheelHandler::StartSpin() {
    if (wheelManager->IsWheelSpinning() || isSpinDisbaled) return;
    wheelManager->OnSpinButtonClick();
    OnSpinStarted();
}

void SpinWheelHandler::OnSpinStarted() {
    // Shows the spin as used before it is counted: from 3 the text goes to 2, and UpdateSpincount
    // gives the same 2 once the stored count is 1.
    if (spinQuota - SpinCount() > 0) txtSpinCount->Set(spinQuota - SpinCount() - 1);
    SetVisibilityOfButtons(false);
}

void SpinWheelHandler::OnCloseSpin() {
    if (wheelManager->IsWheelSpinning() || isSpinDisbaled) return;
    SetActive(false);
}

void SpinWheelHandler::OnSpinComplete(int selectedItem) {
    // The count goes up first because the period start, the spins-left text and the quota check
    // below all read it.
    AddTo(SPIN_COUNT, 1);
    AddTo(TOTAL_SPIN_COUNT, 1);
    const int amount = rewardsArray[selectedItem];
    const bool tokens = spin::PaysTokens(selectedItem);
    // Read before paying, so the top bar can count up from the old amount.
    const int shownBefore = tokens ? MyXMLPrefs().ShownTokens() : MyXMLPrefs().GetPrefsCoins();
    tokens ? MyXMLPrefs().AddTokens(amount) : PreferenceUtility::AddCoins(amount);
    if (SpinCount() == 1) StartCoroutineFunction();
    UpdateSpincount();
    // The win counts into the wallet while it is on show.
    if (topbarManager) topbarManager->CountUpTo(tokens, shownBefore);
    if (SpinCount() >= spinQuota) DisableButtonsAfterSpinQuotaOver();
    SetRewardsUI(tokens, amount);
}

// Starts no routine: it stores the end of the period, called when the finished count becomes 1.
void SpinWheelHandler::StartCoroutineFunction() {
    // The period starts with its first spin.
    endDateTime = store::ServerNow().AddHours(PERIOD_HOURS).ToString();
    Preferences::SetString(FREE_SPIN_END, endDateTime);
    SetVisibilityOfButtons(false);
}

void SpinWheelHandler::SetRewardsUI(bool isToken, int value) {
    // Blocks StartSpin and OnCloseSpin while the win is on show; ShowReward lifts it.
    isSpinDisbaled = true;
    rewardAmount->Set(value);
    RewardsImg->SetPicture(isToken ? TOKENS_PICTURE : COINS_PICTURE);
    RewardsCount->SetActive(true);
    StartRoutine(ShowReward());
}

Routine SpinWheelHandler::ShowReward() {
    co_await RealSeconds(REWARD_SHOWN);
    RewardsCount->SetActive(false);
    isSpinDisbaled = false;
}

// The gift

void GiftHandler::OnBind() {
    OnClick("closedGift", &GiftHandler::OpenRewardsSection);
    OnClick("close", &GiftHandler::CloseGiftPanel);
    ListenToResultScreen();
}

void GiftHandler::EnableGiftPanel(Ref<TopbarManager> topBar) {
    topbarManager = std::move(topBar);
    obj_GiftSection->SetActive(true);
    obj_RewardsSection->SetActive(false);
    btn_CloseGift->SetActive(false);
    SetActive(true);
    CheckForButton = true;
    _timerToEnableButton = CLOSE_BUTTON_DELAY;
}

void GiftHandler::OnUpdate() {
    if (!CheckForButton) return;
    _timerToEnableButton -= Time::RealDelta();
    if (_timerToEnableButton > 0) return;
    CheckForButton = false;
    btn_CloseGift->SetActive(true);
}

// Hiding the closed box also takes away the button that leads here, so one offer pays once. The
// opened count goes up here, not when the gift is offered.
void GiftHandler::OpenRewardsSection() {
    // The close still comes at its time: a box opened early must not keep the player on it.
    obj_GiftSection->SetActive(false);
    obj_RewardsSection->SetActive(true);
    const int opened = Preferences::GetInt(GIFTS_OPENED);
    const MyXMLPrefs wallet;
    const spin::Gift gift =
        spin::GiftFor(opened, wallet.GetPrefsTokens(), wallet.GetPrefsCoins(), DrawFromRandom);
    txt_Reward->Set(fmt::format("+ {}", gift.amount));
    img_Gift->SetPicture(gift.tokens ? TOKENS_PICTURE : COINS_PICTURE);
    gift.tokens ? wallet.AddTokens(gift.amount) : PreferenceUtility::AddCoins(gift.amount);
    Preferences::SetInt(GIFTS_OPENED, opened + 1);
    if (topbarManager) topbarManager->UpdateTopBar();
}

void GiftHandler::CloseGiftPanel() {
    if (closed) closed();
    SetActive(false);
}

}  // namespace game

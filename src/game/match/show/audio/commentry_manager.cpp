/*
 * Speaks through one audio source in two ways. Comments go into a queue, and the update takes the
 * next one whenever the source is idle, picking one of its numbered clips at random. Remarks
 * bypass the queue: a clip is drawn from a named set and played as a one-shot, usually after
 * stopping the source. Binding creates the source and lists the remark paths; Initialize must run
 * before queued comments can be heard, since it sets the language and the line table.
 */
#include "game/match/show/audio/commentry_manager.h"

#include "base/random.h"
#include "engine/audio/audio.h"
#include "engine/host/resources.h"
#include "game/match/play/core/ball_story.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"
#include "game/records/presentation/audio/sound_switch.h"

namespace game {
namespace {

constexpr const char* VOLUME_KEY = "PREFS_COMM_VOL";
constexpr int HINDI = 2;
constexpr float EXCITED_PITCH = 1.1f;

// clang-format off
constexpr std::string_view REMARK_SETS[] = {
    "Out", "Zero", "Ones", "Twos", "Threes", "Fours", "Sixes", "MissTiming", "OnFire", "HitBody", "SelectBowler",
    "IntroBowler", "MatchStart", "MatchEnd", "HatrickFours", "HatrickSixes", "PlayerBowlingScoreHigh",
    "OppoBowlingScoreHigh", "MatchIntro", "LastBall", "SuperOver"};
// clang-format on

bool IsInFriendsRoom() {
    using namespace GameData;
    return Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH) == MULTIPLAYER_SCORE &&
           !friendsRoomName.empty() && matchMode != KVRLive_MatchMode::TournamentPlayer &&
           matchMode != KVRLive_MatchMode::TournamentLocal;
}

/// The named comment on a shot, which goes with the remark on its runs.
std::optional<Comment> CommentOn(StrikeResult result) {
    using enum StrikeResult;
    // Results without a case, such as bp_unconnected, have no named comment, and RemarkOnShot then
    // leaves the queue as it was.
    switch (result) {
        case bp_nick: return Comment::NickToKeeper;
        case bp_close: return Comment::BatsmanMissedAndSafe;
        case bp4_rolling: return Comment::Four;
        case bp4_oneboune: return Comment::Four_OneBounce;
        case bp4_twobounce: return Comment::Four_TwoBounce;
        case bpCatch_outfield: return Comment::InTheAir;
        case bp0_rolling:
        case bp0_onebounce: return Comment::Batsman_NoRun;
        default: return std::nullopt;
    }
}

}  // namespace

void CommentryManager::OnBind() {
    audioSource = node->Add<AudioSource>();
    ApplyVolume();
    for (std::string_view set : REMARK_SETS) {
        remarks[set] = Resources::List(fmt::format("sounds/commentary/remarks/{}", set));
    }
}

void CommentryManager::Initialize() {
    language = Preferences::GetInt(GameData::PREFS_COMMENTARY_LANG, 1) == HINDI ? "hindi" : "english";
    playList.clear();
    lines = LoadCommentLines();
}

void CommentryManager::SetVolume(float vol) {
    Preferences::SetFloat(VOLUME_KEY, vol);
    ApplyVolume();
}

void CommentryManager::ApplyVolume() {
    audioSource->volume = IsSoundOn() ? Preferences::GetFloat(VOLUME_KEY, 1) : 0;
}

bool CommentryManager::IsPlaying() const {
    return audioSource->IsPlaying();
}

void CommentryManager::Queue(const std::vector<Comment>& comments) {
    if (comments.empty()) return;
    // Only the last comment of a call is compared. Salutation is exempt: it is also the starting
    // value, so the first one would otherwise be taken for a repeat.
    if (comments.back() == lastPlayedComment && lastPlayedComment != Comment::Salutation) return;
    lastPlayedComment = comments.back();
    playList.insert(playList.end(), comments.begin(), comments.end());
}

void CommentryManager::Play(Comment comment) {
    playList.clear();
    Queue(comment);
}

void CommentryManager::OnUpdate() {
    if (!playList.empty() && !IsPlaying()) PlayQueue();
}

void CommentryManager::PlayQueue() {
    if (playList.empty()) return;
    // The iterator points into the line table, not the queue, so it stays valid after the pop.
    const auto numbers = lines.find(playList.front());
    playList.pop_front();
    if (numbers == lines.end()) return;
    audioSource->clip =
        AudioClip::TryLoad(fmt::format("sounds/commentary/{}/{}", language, Random().Pick(numbers->second)));
    audioSource->Play();
    if (audioSource->clip) lastSaid = audioSource->clip->name;
}

const std::vector<std::string>& CommentryManager::Remarks(std::string_view set) const {
    const auto found = remarks.find(set);
    if (found == remarks.end() || found->second.empty())
        throw std::runtime_error(fmt::format("the commentary has no \"{}\" remarks", set));
    return found->second;
}

float CommentryManager::Say(std::string_view set, Among among) {
    const std::span all(Remarks(set));
    // A start past the end falls back to the first clip, and the count is cut to what is left:
    // with four clips, {1, SIZE_MAX} draws from the last three, while {7, 1} gives the first.
    // Remarks has already thrown for an empty set, so there is something to draw.
    const std::span rest = all.subspan(among.first < all.size() ? among.first : 0);
    const AudioClipPtr clip = AudioClip::Load(Random().Pick(rest.first(std::min(among.count, rest.size()))));
    if (!clip) return 0;
    audioSource->PlayOneShot(clip);
    lastSaid = clip->name;
    return clip->Length();
}

float CommentryManager::CutIn(std::string_view set, Among among) {
    audioSource->Stop();
    return Say(set, among);
}

// What is being said stops at once, and the remark follows after the delay; a queued comment can
// start in between.
void CommentryManager::CutInAfter(float delay, std::string_view set, Among among) {
    audioSource->Stop();
    Utility::InvokeLater(this, [=, this] { Say(set, among); }, delay);
}

// The first clip is kept for the helicopter shot; other sixes draw from the rest.
void CommentryManager::OnHitSix(bool isHelicopter) {
    CutInAfter(1, "Sixes", isHelicopter ? Among{0, 1} : Among{1, SIZE_MAX});
}

void CommentryManager::OnIntroBowler(int id) {
    CutIn("IntroBowler", {static_cast<size_t>(id), 1});
}

void CommentryManager::OnStartOfTheMatch() {
    CutIn("MatchIntro", {IsInFriendsRoom() ? 0u : 1u, 1});
}

void CommentryManager::OnOppoBowlingScoreHigh() {
    audioSource->pitch *= EXCITED_PITCH;
    // The pitch stays raised for the length that the remark reports, and SpeedBack then returns it
    // to 1.
    Invoke(&CommentryManager::SpeedBack, CutIn("OppoBowlingScoreHigh"));
}

void CommentryManager::SpeedBack() {
    audioSource->pitch = 1;
}

void CommentryManager::RemarkOnShot(const ShotPlayed& shot) {
    using enum StrikeResult;
    const StrikeResult result = shot.result;
    // Play replaces the queue before the remark stops the source, so a later update can begin the
    // named comment. For bp0_rolling that is Batsman_NoRun, with a clip from Zero following after
    // a second.
    if (const auto comment = CommentOn(result)) Play(*comment);
    if (result == bp_unconnected || result == bp_nick || result == bp_close) OnMissTiming();
    if (result == bp0_rolling || result == bp0_onebounce) OnHitZero();
    switch (RunsOf(result)) {
        case 1: OnHitOne(); break;
        case 2: OnHitTwo(); break;
        case 3: OnHitThree(); break;
        case 4: OnHitFour(); break;
        case 6: OnHitSix(false); break;
    }
}

}  // namespace game

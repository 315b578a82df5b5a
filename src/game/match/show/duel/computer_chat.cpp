/*
 * Chooses what the computer says in a duel's chat, by a drawn personality, the score and chance.
 * EmojiLogicForAI makes remarks unasked and AiResponseForPlayerEmojiInput answers the user; both
 * pick a list of candidates from the tables and hand it to Say, which draws one entry and gives it
 * as text or picture, or stays silent. The personality in aiEmojiType decides which of the two
 * speaks, and a poke changes it.
 */
#include "game/match/show/duel/computer_chat.h"

#include "game/match/play/scoring/ai_ball.h"
#include "game/match/play/scoring/score.h"
#include "game/records/online/dice.h"

namespace game {
namespace {

using enum EMOJI_VALUES;
using enum AI_EMOJI_TYPE;

/// An entry that is there twice is twice as likely.
using Candidates = std::vector<EMOJI_VALUES>;

// Indexed by distance from NiceMatch, so the order here must be that of the enum.
constexpr std::array EMOJI_TEXTS{"Nice Match...",
                                 "Good Luck!",
                                 "I want Super Over",
                                 "Win me if u can",
                                 "Boo",
                                 "Last Match",
                                 "So Close",
                                 "Howzat...!",
                                 "Well Played!",
                                 "Don't Give up",
                                 "Good Come back!",
                                 "What a Player!",
                                 "Challenge Accepted",
                                 "Better Luck Next Time",
                                 "Hi",
                                 "Remember Me?",
                                 "Enough",
                                 "Yeah",
                                 "Thanks",
                                 "No!"};

// Texts not listed here, such as Hi and RememberMe, have no picture.
constexpr std::pair<EMOJI_VALUES, EMOJI_VALUES> PICTURE_FOR[] = {
    {Winmeifucan, EMOJI_WINNER}, {BetterLuckNextTime, EMOJI_WINNER},
    {SoClose, EMOJI_PUZZLED},    {WellPlayed, EMOJI_PUZZLED},
    {GoodComeback, EMOJI_PEACE}, {WhatPlayer, EMOJI_PEACE},
    {GoodLuck, EMOJI_LAUGH},     {Howzat, EMOJI_LAUGH},
    {DontGiveup, EMOJI_LAUGH},   {Enough, EMOJI_BOXING},
    {Boo, EMOJI_ANGRY}};

// The limit is drawn anew on each call, so the same score may count as close once and not the next
// time. A lead of two or more never does, and a limit of 0 rules out even a tie.
bool IsClose(const DuelScore& s) {
    return std::abs(s.Lead()) < Between(0, 2);
}
bool UserLostWicket(const DuelScore& s) {
    return s.player.lastBall == WICKET_VALUE;
}
bool UserHitSixFromBehind(const DuelScore& s) {
    return s.player.lastBall == 6 && s.Lead() < 0;
}
bool UserIsAhead(const DuelScore& s) {
    return s.Lead() > 0;
}
bool UserIsBehind(const DuelScore& s) {
    return s.Lead() < 0;
}

struct Remark {
    bool (*applies)(const DuelScore&);
    int percent;
    Candidates candidates;
};

const Candidates GREETINGS{Hi, GoodLuck, RememberMe, Winmeifucan};
const Candidates FIRST_IMPRESSIONS{NiceMatch, Boo, GoodLuck};
const Candidates POKES{Boo, Hi, Winmeifucan, RememberMe, GoodLuck, LastMatch};
const Candidates ANYTHING{DontGiveup, LastMatch, GoodLuck, WhatPlayer, Winmeifucan, RememberMe, Boo, Enough};

// The order is the priority, since several conditions can hold at once. If the user has just lost
// a wicket but leads by 3, UserLostWicket fires at 50%; failing that, UserIsAhead gets its own
// 50%, which leaves 25% for silence.
const Remark IRRITATING[] = {
    {IsClose, 50, {NiceMatch, SoClose, WellPlayed, DontGiveup, Winmeifucan, IwantSuperOver}},
    {UserLostWicket, 50, {Howzat, Winmeifucan, WellPlayed}},
    {UserHitSixFromBehind, 60, {WhatPlayer, NiceMatch}},
    {UserIsAhead, 50, {Enough, WellPlayed, WhatPlayer, Boo, Boo, RememberMe}},
    {UserIsBehind, 75, {RememberMe, BetterLuckNextTime, DontGiveup, Winmeifucan}},
};
const Remark GENTLEMANLY[] = {
    {IsClose, 75, {NiceMatch, SoClose, WellPlayed}},
    {UserLostWicket, 75, {Howzat}},
    {UserHitSixFromBehind, 75, {NiceMatch}},
    {UserIsAhead, 75, {Enough, WellPlayed, WhatPlayer, Boo}},
    {UserIsBehind, 75, {BetterLuckNextTime, DontGiveup, Winmeifucan}},
};
const Remark ANSWERS_ON_THE_MATCH[] = {
    {IsClose, 35, {NiceMatch, SoClose, WellPlayed, DontGiveup, Winmeifucan, IwantSuperOver}},
    {UserLostWicket, 35, {Howzat, Winmeifucan, WellPlayed}},
    {UserHitSixFromBehind, 35, {RememberMe, NiceMatch}},
    {UserIsAhead, 40, {Enough, WellPlayed, WhatPlayer, Boo, Boo, RememberMe}},
    {UserIsBehind, 50, {NiceMatch, BetterLuckNextTime, DontGiveup, Winmeifucan, Boo}},
};

struct Retort {
    Candidates heard;
    Candidates answers;
};

const Retort RETORTS[] = {
    {{NiceMatch, WhatPlayer, EMOJI_LAUGH}, {Thanks, WellPlayed, Enough}},
    {{GoodLuck, Howzat, BetterLuckNextTime, EMOJI_BOXING}, {GoodLuck, DontGiveup, Winmeifucan}},
    {{Winmeifucan, Boo, DontGiveup, EMOJI_ANGRY}, {Boo, DontGiveup, Winmeifucan}},
    {{SoClose, Enough, EMOJI_PEACE}, {DontGiveup, GoodLuck, Hi}},
};
const Retort COURTESIES[] = {
    {{GoodLuck}, {Thanks, RememberMe, GoodLuck, Hi, Winmeifucan}},
    {{RememberMe}, {Yeah, GoodLuck, Winmeifucan, Hi}},
    {{Hi}, {Hi, RememberMe, GoodLuck}},
};

// A remark that applies but loses its roll does not end the search; the next one gets its turn.
// Null means nothing fired. The pointer leads into the static tables, so it stays valid.
const Candidates* FirstThatFires(std::span<const Remark> remarks, const DuelScore& score) {
    for (const Remark& remark : remarks) {
        if (remark.applies(score) && Chance(remark.percent)) return &remark.candidates;
    }
    return nullptr;
}

const Candidates* AnswersTo(EMOJI_VALUES heard, std::span<const Retort> retorts) {
    for (const Retort& retort : retorts) {
        if (std::ranges::count(retort.heard, heard) > 0) return &retort.answers;
    }
    return nullptr;
}

const Candidates* FirstOverChat(int ballOfOver) {
    if (ballOfOver == 1) return &GREETINGS;
    return ballOfOver == 4 ? &FIRST_IMPRESSIONS : nullptr;
}

/// What has no picture goes unsaid when he is in the mood for pictures.
std::optional<EMOJI_VALUES> Say(const Candidates* candidates, bool asText) {
    if (!candidates) return std::nullopt;
    const EMOJI_VALUES pick = base::Random().Pick(*candidates);
    if (asText) return pick;
    for (const auto& [text, picture] : PICTURE_FOR) {
        if (text == pick) return picture;
    }
    return std::nullopt;
}

}  // namespace

// Meant for texts: at() throws for a value that falls outside the table.
const char* TextOf(EMOJI_VALUES text) {
    return EMOJI_TEXTS.at(static_cast<int>(text) - static_cast<int>(NiceMatch));
}

AI_EMOJI_TYPE ComputerChat::DrawPersonality() {
    constexpr std::pair<int, AI_EMOJI_TYPE> BELOW[] = {
        {10, Silent_AI}, {40, Reponse_AI}, {50, Poking_AI}, {75, Gentleman_AI}};
    // The limits rise and the first one above the draw wins: 45 passes 10 and 40 and gives
    // Poking_AI, while 75 or more falls through to Irritating_AI. As the draw starts at 3,
    // Silent_AI gets seven values, 3 to 9.
    const int draw = Between(3, 99);
    for (const auto& [limit, personality] : BELOW) {
        if (draw < limit) return personality;
    }
    return Irritating_AI;
}

std::optional<EMOJI_VALUES> ComputerChat::EmojiLogicForAI(const DuelScore& score) {
    // Counts from 0. With six balls to the over, 2 balls give 1, the greeting in the first over, 5
    // give 4, the first impression, and 6 give 5, the last ball, on which nothing is said.
    const int ballOfOver = (score.opponent.balls - 1) % BALLS_PER_OVER;
    const bool isFirstOver = score.overCount == 1;
    if (ballOfOver == BALLS_PER_OVER - 1) return std::nullopt;

    // Stays null when the personality does not speak unasked or a roll fails, and Say turns null
    // into silence.
    const Candidates* candidates = nullptr;
    if (aiEmojiType == Irritating_AI && Chance(isFirstOver ? 75 : 60)) {
        candidates = isFirstOver ? FirstOverChat(ballOfOver) : FirstThatFires(IRRITATING, score);
    } else if (aiEmojiType == Gentleman_AI && (isFirstOver || Chance(50))) {
        candidates = isFirstOver ? FirstOverChat(ballOfOver) : FirstThatFires(GENTLEMANLY, score);
    } else if (aiEmojiType == Poking_AI && isFirstOver && Chance(70) && ballOfOver == Between(2, 3)) {
        candidates = &POKES;
        // One poke ends the poking: from here on he answers the user (80%) or keeps quiet. This
        // happens even if Say then finds no picture for the pick.
        aiEmojiType = Chance(80) ? Reponse_AI : Silent_AI;
    }
    return Say(candidates, Chance(70));
}

std::optional<EMOJI_VALUES> ComputerChat::AiResponseForPlayerEmojiInput(EMOJI_VALUES heard,
                                                                        const DuelScore& score) const {
    // Only this personality answers, and a poking one can turn into it during the match.
    if (aiEmojiType != Reponse_AI || !Chance(80)) return std::nullopt;
    const bool retorts = Chance(40);
    const Candidates* candidates = retorts ? AnswersTo(heard, RETORTS) : AnswersTo(heard, COURTESIES);
    // Only the courteous way falls back on the score. COURTESIES lists no pictures, so a picture
    // heard that way always comes here; a retort that finds no answer goes straight to ANYTHING.
    if (!candidates && !retorts) candidates = FirstThatFires(ANSWERS_ON_THE_MATCH, score);

    const bool answersInKind = Chance(80);
    // The comparison gives text for a text answered in kind or a picture not answered in kind, and
    // a picture otherwise. The reply is thus of the same sort as what was heard 80% of the time,
    // though a pick without a picture still goes unsaid.
    return Say(candidates ? candidates : &ANYTHING, answersInKind == IsText(heard));
}

}  // namespace game

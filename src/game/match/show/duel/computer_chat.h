// The chat messages, and how a computer opponent picks among them so as to pass for a person.
#pragma once

#include <optional>

#include "game/match/play/duel/duel_rules.h"

namespace game {

/// The id travels, never the text. Pictures are 1 to 6.
// clang-format off
enum class EMOJI_VALUES {
    EMOJI_PUZZLED = 1, EMOJI_ANGRY, EMOJI_BOXING, EMOJI_WINNER, EMOJI_LAUGH, EMOJI_PEACE,
    NiceMatch = 101, GoodLuck, IwantSuperOver, Winmeifucan, Boo, LastMatch, SoClose, Howzat, WellPlayed, DontGiveup,
    GoodComeback, WhatPlayer, ChallengeAccepted, BetterLuckNextTime, Hi, RememberMe, Enough, Yeah, Thanks, No,
};
// clang-format on

inline bool IsPicture(EMOJI_VALUES id) {
    return id >= EMOJI_VALUES::EMOJI_PUZZLED && id <= EMOJI_VALUES::EMOJI_PEACE;
}
inline bool IsText(EMOJI_VALUES id) {
    return id >= EMOJI_VALUES::NiceMatch && id <= EMOJI_VALUES::No;
}
const char* TextOf(EMOJI_VALUES text);

enum class AI_EMOJI_TYPE { Gentleman_AI, Silent_AI, Poking_AI, Revenge_AI, Irritating_AI, Reponse_AI };

class ComputerChat {
public:
    static AI_EMOJI_TYPE DrawPersonality();
    explicit ComputerChat(AI_EMOJI_TYPE personality) : aiEmojiType(personality) {}

    /// What he has to say after a ball of his own.
    std::optional<EMOJI_VALUES> EmojiLogicForAI(const DuelScore& score);
    std::optional<EMOJI_VALUES> AiResponseForPlayerEmojiInput(EMOJI_VALUES heard,
                                                              const DuelScore& score) const;

private:
    AI_EMOJI_TYPE aiEmojiType;
};

}  // namespace game

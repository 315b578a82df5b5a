/*
 * Turns cards, grades and roles into the picture paths, texts and colours that the screens draw.
 * The ArtOf overloads share Framed for what all kinds of card have in common, and the one for
 * players adds the shirt number and its ink. Hints and role icons are picked by enum position, so
 * their arrays must keep the order of those enums.
 */
#include "game/player/economy/card_art.h"

#include "base/strings.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/records/data/look_tables.h"

namespace game {
namespace {

CardArt Framed(const Card& card, std::string_view shelf, const std::string& pictureId) {
    return {.frame = GradeFrame(card.card_grade),
            .picture = fmt::format("UI/Cards/{}/Unlocked/{}", shelf, pictureId),
            .name = card.name,
            .shines = card.card_grade == CardLevel::Legendary};
}

}  // namespace

CardArt ArtOf(const PlayerCard& card) {
    const GameData::ColorTable& inks = GameData::JerseyTextColors_kvrLive;
    CardArt art = Framed(card, "Players", card.country);
    art.number = card.jerseynum;
    // A country without an ink of its own gets the clear colour rather than an exception from
    // at().
    art.numberColor = inks.contains(card.country) ? inks.at(card.country) : colors::CLEAR;
    return art;
}

CardArt ArtOf(const BatCard& card) {
    return Framed(card, "Bats", card.bat_texture_id);
}
CardArt ArtOf(const HelmetCard& card) {
    return Framed(card, "Helmets", card.helmet_texture_id);
}
CardArt ArtOf(const JerseyCard& card) {
    return Framed(card, "Jerseys", card.jersey_texture_id);
}

std::string GradeFrame(CardLevel grade) {
    // Positions count from 0 and the frame pictures from 1, so the first grade uses grade_1.
    return fmt::format("UI/Cards/CardGrade/grade_{}", IndexOf(grade) + 1);
}
std::string GradeStyle(CardLevel grade) {
    return ToLower(NameOf(grade));
}

const char* WhereToFind(CardLevel grade) {
    // One hint for each grade, in the order of CardLevel; a new grade needs its hint here, or the
    // index runs past the end.
    constexpr std::array HINTS{"Find in Colombo & beyond", "Find in Sydney & beyond",
                               "Find in Capetown & beyond", "Find in VIP Kit"};
    return HINTS[IndexOf(grade)];
}

std::string RoleIcon(PlayerCardType role, bool isLocked) {
    constexpr std::array ROLES{"batsman", "bowler", "keeper", "all_rounder"};
    return fmt::format("UI/Cards/Roles/{}{}", ROLES[static_cast<size_t>(role)], isLocked ? "_locked" : "");
}

std::string CardProgress::Label() const {
    if (!IsMaxed()) return fmt::format("{} / {}", held, needed);
    return held == 0 ? "MAX" : fmt::format("+{} / MAX ", held);
}

CardProgress ProgressOf(const UserPlayerCard& card) {
    return {card.properties, CardBankManager::Instance->playerUpgradeConfig};
}

}  // namespace game

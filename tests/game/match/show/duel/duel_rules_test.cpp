/*
 * Checks the duel's rule functions without loading a match: plain values go in, and the returned
 * record, limit, label, line-up or chat message is compared. The super-over cases ask for both
 * sides' limits from mirrored arguments, since the two answers have to fit together. The chat
 * cases gather random behaviour over many fresh objects, then script the random source for one
 * exact reply. The card case compares whole elevens of pointers, so the slot a card lands in
 * counts as well as its presence.
 */
#include "game/match/play/duel/duel_rules.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "game/match/play/duel/deal_rules.h"
#include "game/match/play/duel/duel_protocol.h"
#include "game/match/show/duel/computer_chat.h"

namespace game {
namespace {

TEST(DuelProtocol, ABallRecordSurvivesTheWireAndABadOneIsDroppedWhole) {
    const std::string text = "1/6/-5/_2/1_3_1_70/88/88/";
    EXPECT_EQ(BallRecord::Parse(text).value().ToText(), text);
    EXPECT_TRUE(BallRecord::Parse("4/_4/0_1_2").value().sixDistances.empty());

    // Numbers out of range do not make a record bad: it still parses, with the striker at 11 and
    // the non-striker at 1, the two ends of an eleven.
    const BallRecord wild = BallRecord::Parse("0/_0/0_99_-3_0/").value();
    EXPECT_EQ(std::pair(wild.striker, wild.nonStriker), std::pair(11, 1));

    // A single malformed piece gives no record at all. The last text holds a number that still
    // fits a 32-bit int, so an overflow check alone would let it through.
    for (const char* bad : {"", "1/_1/0_1", "1_1/0_1_2_0/", "x/_1/0_1_2_0/", "1/_1_1_2_0/", "1/2/_3/0_1_2_0/",
                            "2000000000/_1/0_1_2_0/"}) {
        EXPECT_FALSE(BallRecord::Parse(bad)) << bad;
    }
}

TEST(DuelRules, OfTwoLevelSidesInASuperOverExactlyOneIsHeldBack) {
    for (int wickets : {0, 1, 2}) {
        for (int strategy : {0, 1}) {
            const DuelInnings a{.runs = 20, .wickets = 1};
            const DuelInnings b{.runs = 20, .wickets = wickets, .bowlerStrategy = strategy};
            const int limitOfA = SuperOverRunLimit({a, b}, 4, true);
            const int limitOfB = SuperOverRunLimit({b, a}, 4, false);
            EXPECT_EQ(limitOfA + limitOfB, NO_RUN_LIMIT);
            // With two wickets against one and strategy 0, A is free and B is held to 0. With no
            // wicket lost by B, or with strategy 1, it is the other way round.
            EXPECT_EQ(limitOfA == 0, strategy == 1 || wickets == 0);
            EXPECT_EQ(SuperOverRunLimit({a, b}, 2, true), NO_RUN_LIMIT);
        }
    }
    // From 20 against 24, a limit of 3 ends at 23, one short of level.
    EXPECT_EQ(SuperOverRunLimit({{.runs = 20}, {.runs = 24}}, 0, true), 3);
    EXPECT_EQ(SuperOverRunLimit({{.runs = 20}, {.runs = 24}}, 5, true), NO_RUN_LIMIT);
}

TEST(DuelRules, TheWaitScreensOverLineCountsThreeOversAndThenTheFinal) {
    // Six balls make an over, so 5 is still in the first and 6 opens the second. From 18 on the
    // label stays the same, even at 31.
    const std::pair<int, const char*> cases[] = {{0, "OVER 1 OF 3"},  {5, "OVER 1 OF 3"},  {6, "OVER 2 OF 3"},
                                                 {12, "OVER 3 OF 3"}, {17, "OVER 3 OF 3"}, {18, "FINAL OVER"},
                                                 {31, "FINAL OVER"}};
    for (const auto& [balls, label] : cases) EXPECT_EQ(OverLabelOfThree(balls), label) << balls;
}

TEST(DuelRules, TheIntroductionBreaksTiesAndPlacesAllRoundersBySide) {
    const auto player = [](int id, float batting, float bowling, int level) {
        return Player{.id = id, .battingSkill = batting, .bowlingSkill = bowling, .levelNo = level};
    };
    const std::array eleven{player(1, 70, 0, 3), player(2, 70, 0, 3), player(3, 60, 60, 9),
                            player(4, 20, 70, 1)};
    const auto ids = [&](bool isOpponent) {
        std::string text;
        // An empty place comes back as null and is written as a dash, so one string checks the
        // order and the gaps together.
        for (const Player* shown : TopFive(eleven, isOpponent))
            text += shown ? std::to_string(shown->id) : "-";
        return text;
    };
    EXPECT_EQ(ids(false), "314--");
    EXPECT_EQ(ids(true), "2134-");
}

TEST(DuelRules, TheComputerChatsOnlyWhenItsPersonalityWould) {
    // The balls of the first over after which he ever speaks.
    const auto talksAfter = [](AI_EMOJI_TYPE personality) {
        std::set<int> balls;
        // The choice to speak is random, so the balls are pooled over many matches. Each match
        // needs a new chat, because the limit on messages is counted per match.
        for (int match = 0; match < 300; ++match) {
            ComputerChat chat(personality);
            int messages = 0;
            for (int ball = 1; ball <= 6; ++ball) {
                if (!chat.EmojiLogicForAI({.opponent = {.balls = ball}, .overCount = 1})) continue;
                balls.insert(ball);
                ++messages;
            }
            if (personality == AI_EMOJI_TYPE::Poking_AI) EXPECT_LE(messages, 1);
        }
        return balls;
    };
    EXPECT_EQ(talksAfter(AI_EMOJI_TYPE::Gentleman_AI), (std::set{2, 5}));
    EXPECT_EQ(talksAfter(AI_EMOJI_TYPE::Poking_AI), (std::set{3, 4}));
    EXPECT_EQ(talksAfter(AI_EMOJI_TYPE::Reponse_AI), std::set<int>{});

    base::Random().Script({0, 99, 0, 1});
    EXPECT_EQ(ComputerChat(AI_EMOJI_TYPE::Reponse_AI).AiResponseForPlayerEmojiInput(EMOJI_VALUES::Hi, {}),
              EMOJI_VALUES::RememberMe);
}

TEST(RematchDeals, ABoughtCardTakesThePlaceOfTheWeakestOfItsKind) {
    PlayerCard batsman{.battingskill = 70};
    PlayerCard bowler{.battingskill = 20, .bowlingskill = 70};
    std::array<UserPlayerCard, 11> owned;
    UserState::Eleven before;
    for (size_t i = 0; i < owned.size(); ++i) before[i] = &(owned[i] = {i < 6 ? &batsman : &bowler, {5}});
    owned[2].properties.currentLevel = owned[3].properties.currentLevel = owned[7].properties.currentLevel =
        1;

    UserPlayerCard newBatsman{&batsman, {8}};
    UserPlayerCard newBowler{&bowler, {8}};
    UserState::Eleven after = before;
    PutIntoEleven(after, &newBatsman);
    PutIntoEleven(after, &newBowler);

    UserState::Eleven expected = before;
    // The new batsman takes slot 0, and the card he displaces fills slot 3, whose level 1 card
    // leaves. Slots 2 and 3 tie as weakest, and the later one goes. The bowler does the same from
    // the other end, through slots 10 and 7.
    expected[3] = std::exchange(expected[0], &newBatsman);
    expected[7] = std::exchange(expected[10], &newBowler);
    EXPECT_EQ(after, expected);
}

}  // namespace
}  // namespace game

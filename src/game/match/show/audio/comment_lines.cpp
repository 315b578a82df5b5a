/*
 * Builds the map from comment to line numbers in two passes: first the fixed ball-by-ball table,
 * then the baked JSON, whose entries replace fixed ones for the same comment. If the JSON cannot
 * be read, the fault is reported and the fixed lines alone are returned.
 */
#include "game/match/show/audio/comment_lines.h"

#include "base/log.h"
#include "base/record.h"
#include "engine/host/resources.h"
#include "game/records/fwd.h"

namespace game {
namespace {

using enum Comment;

struct SharedLines {
    std::vector<Comment> comments;
    std::vector<int> numbers;
};

const SharedLines BALL_BY_BALL[] = {
    {{BB_BatsmanReady}, {1036}},
    {{BB_SpinBowlerIntroNewBall, BB_SpinBowlerIntro}, {1008}},
    {{BB_PaceBowlerIntroNewBall, BB_PaceBowlerIntro}, {1009}},
    {{BB_CapBowlerIntroNewBall, BB_CapBowlerIntro}, {1017}},
    {{BB_EcoBowlerIntro}, {1010}},
    {{BB_WTBowlerIntro}, {1012}},
    {{BB_ARBowlerIntro}, {1013}},
    {{BB_PTBowlerIntro}, {1014}},
    {{BB_FreehitFireBatsman}, {1037}},
    {{BB_FreeHitGen}, {1040}},
    {{BB_FreeHitAttack}, {1041}},
    {{BB_HatrickBall}, {1042}},
    {{BB_AttackBall, B2_Attack, B3_Attack, B4_Attack, B5_Attack}, {1001, 1002, 1004, 1005, 1006, 1007}},
    {{B4_AttackFireBatsman, B5_AttackFireBatsman}, {1003}},
    {{B1_Rain, B2_Rain, B3_Rain, B5_Rain}, {1045}},
    {{B1_Six}, {1018}},
    {{B1_Four}, {1019}},
    {{B1_Wicket}, {1020}},
    {{B2_0Run, B3_0Run}, {1022}},
    {{B2_1Run, B3_1Run, B4_1Run}, {1023}},
    {{B2_2Runs, B3_2Runs}, {1024}},
    {{B3_HatrickDots}, {1026}},
    {{B3_HatrickSixes}, {1027}},
    {{B4_0Run}, {1025}},
    {{B4_LT3Runs, B5_1Run}, {1028}},
    {{B4_GT10Runs}, {1029}},
    {{B5_GT10Runs}, {1031}},
    {{B5_GT15Runs}, {1032}},
    {{B5_0Run, B5_Maiden}, {1033}},
    {{B5_WicketBall}, {1034}},
    {{B5_LT3Runs, B5_GT20Runs}, {1035}},
};

// A name's position in COMMENT_NAMES is taken as the enum value, so the names must stand in the
// order of the enum: a match on the third name gives value 2.
std::optional<Comment> CommentNamed(std::string_view name) {
    std::string_view names = COMMENT_NAMES;
    for (int value = 0; !names.empty(); ++value) {
        if (record::TakeName(names) == name) return static_cast<Comment>(value);
    }
    return std::nullopt;
}

}  // namespace

CommentLines LoadCommentLines() {
    CommentLines lines;
    for (const SharedLines& shared : BALL_BY_BALL) {
        for (Comment comment : shared.comments) lines[comment] = shared.numbers;
    }

    const std::string text = Resources::LoadText("sounds/commentary/comments").value_or("");
    const auto baked = FromJsonText<OrderedMap<std::string, std::vector<int>>>(text);
    if (!baked) {
        ReportFault("cannot read the table of commentary lines");
        return lines;
    }
    for (const auto& [name, numbers] : *baked) {
        const std::optional<Comment> comment = CommentNamed(name);
        if (!comment)
            ReportFault(fmt::format("the commentary has lines for \"{}\", which is no comment", name));
        // An empty list is skipped, which leaves any fixed lines in place and keeps the rule that
        // an entry has at least one number to draw from.
        if (comment && !numbers.empty()) lines[*comment] = numbers;
    }
    return lines;
}

}  // namespace game

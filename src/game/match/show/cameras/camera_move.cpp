/*
 * Reads camera clips from a table and carries a node through them. ReadCameraClips groups the rows
 * into named lists of moves, and Dolly::Play starts one of them. On each late update the dolly
 * asks the move for its mark at the elapsed time and places the node about an anchor that trails
 * the subject's feet.
 */
#include "game/match/show/cameras/camera_move.h"

#include <array>

#include <fmt/format.h>

#include "base/strings.h"
#include "engine/scene/tween.h"
#include "game/match/play/figures/figure.h"
#include "game/match/show/core/staging_table.h"

namespace game {
namespace {

/// A clip may carry a player some way from his node.
Vec3 FeetOf(const Node& subject) {
    const Ref<Figure> figure = subject.Get<Figure>();
    return figure ? figure->Bone("ground")->Position() : subject.Position();
}

}  // namespace

std::map<std::string, std::vector<CameraMove>> ReadCameraClips(std::string_view text, std::string_view file) {
    static constexpr std::array<std::string_view, 11> COLUMNS{
        "list",        "from angle", "from distance", "from height", "from aim", "to angle",
        "to distance", "to height",  "to aim",        "seconds",     "loops"};
    // The last column may be left out, when no clip of the table loops.
    const bool withLoops = std::ranges::any_of(Split(text, "\n"), [](std::string_view line) {
        // Comment lines are passed over, so that bars inside one cannot count as a loops column.
        line = Trim(line);
        return !line.empty() && !line.starts_with("//") && Split(line, "|").size() == COLUMNS.size();
    });
    // One line of eleven cells is enough to require the column of the whole table; otherwise only
    // the first ten names are expected.
    const std::span<const std::string_view> columns(COLUMNS.data(), COLUMNS.size() - (withLoops ? 0 : 1));
    std::map<std::string, std::vector<CameraMove>> lists;
    for (const auto& [line, cells] : TableRows(text, file, columns)) {
        // Cell 0 is the list's name, cells 1 to 9 are these figures, and cell 10, if present, is
        // the loops word.
        std::array<float, 9> figures{};
        for (size_t i = 0; i < figures.size(); ++i) {
            const std::optional<float> figure = ParseFloat(cells[i + 1]);
            if (!figure)
                throw RefusedRow(file, line,
                                 fmt::format("{} is not a number: \"{}\"", COLUMNS[i + 1], cells[i + 1]));
            figures[i] = *figure;
        }
        // At divides by the length, so zero must not get through.
        if (figures[8] <= 0) throw RefusedRow(file, line, "a clip lasts some seconds");
        // withLoops is tested first because cell 10 does not exist in a ten-column table.
        if (withLoops && cells[10] != "yes" && cells[10] != "no")
            throw RefusedRow(file, line, fmt::format("loops is yes or no, not \"{}\"", cells[10]));
        lists[cells[0]].push_back({.from = {figures[0], figures[1], figures[2], figures[3]},
                                   .to = {figures[4], figures[5], figures[6], figures[7]},
                                   .seconds = figures[8],
                                   .loops = withLoops && cells[10] == "yes"});
    }
    return lists;
}

// With distance going from 10 to 20 over 4 seconds, a single move is at 17.5 after 2 seconds, as
// the easing turns a half into 0.75. A looping one is at 15 after 6 seconds, halfway through its
// second round. Angles are blended as plain numbers, so 0 to 360 is a full circle.
CameraMove::Mark CameraMove::At(float time) const {
    const float share =
        loops ? std::fmod(time / seconds, 1.0f) : Eased(Ease::OutQuad, Clamp01(time / seconds));
    return {Lerp(from.angle, to.angle, share), Lerp(from.distance, to.distance, share),
            Lerp(from.height, to.height, share), Lerp(from.aim, to.aim, share)};
}

void Dolly::Play(const CameraMove& newMove, Ref<Node> newSubject) {
    move = newMove;
    subject = newSubject;
    startTime = Time::Now();
    anchor.reset();
}

void Dolly::OnLateUpdate() {
    if (!move) return;
    // The camera lags a little, so that it follows a stride without swaying to it.
    constexpr float CATCH_UP_RATE = 3;
    const Vec3 feet = subject ? FeetOf(*subject) : Vec3(0);
    // The facing is read once per move, so a subject who turns later does not swing the camera
    // round.
    if (!anchor) anchor = Anchor{feet, subject ? ToEuler(subject->Rotation()).y : 0};
    anchor->position = Lerp(anchor->position, feet, CATCH_UP_RATE * Time::Delta());

    const CameraMove::Mark mark = move->At(Time::Now() - startTime);
    node->SetPosition(anchor->position +
                      Euler(0, anchor->facing + mark.angle, 0) * Vec3(0, mark.height, mark.distance));
    // Aimed after the node is placed, as the direction depends on where it stands.
    node->LookAt(anchor->position + AXIS_UP * mark.aim);
}

}  // namespace game

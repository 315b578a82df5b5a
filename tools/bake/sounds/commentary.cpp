// The commentary box: an analyst for the numbered lines in two languages, and an excitable caller for
// remarks.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>

#include "bake/common/files.h"
#include "bake/common/process.h"
#include "bake/common/table.h"
#include "recipes.h"

namespace bake {
namespace {

/// Below the bat and the crowd, as on television.
constexpr double SPEECH_PEAK = 0.5;

using Voice = std::vector<std::string>;
// Spoken appends the words as the last argument, so -t has to stay at the end to take them as its
// text. The sound goes to standard output, where Spoken picks it up.
const Voice ANALYST = {"flite", "-voice",      "rms", "--setf", "duration_stretch=0.88",
                       "-o",    "/dev/stdout", "-t"};
// The two pitch targets set the middle of the voice and how far it ranges around it.
const Voice CALLER = {"flite",
                      "-voice",
                      "awb",
                      "--setf",
                      "int_f0_target_mean=148",
                      "--setf",
                      "int_f0_target_stddev=27",
                      "--setf",
                      "duration_stretch=0.94",
                      "-o",
                      "/dev/stdout",
                      "-t"};
// This program takes its text as a plain last argument, so no flag stands at the end.
const Voice HINDI_ANALYST = {"espeak-ng", "-v", "hi", "-s", "170", "-w", "/dev/stdout"};

Recipe Spoken(const std::string& path, Voice command, const std::string& words) {
    command.push_back(words);
    // The command is captured by copy, because the recipe runs after Spoken has returned. Silence
    // is trimmed before the short fades, so that they fall on the speech itself.
    const auto speak = [command] {
        return Sound::FromWav(RunProgramCached(command))
            .TrimSilence()
            .HighPass(110)
            .Saturate(1.6)
            .Swell(0.005, 0.02);
    };
    return {"sounds/commentary/" + path, SPEECH_PEAK, speak};
}

std::vector<Row> Script(const std::filesystem::path& scripts, const char* name) {
    return ParseTable(ReadFile(scripts / name));
}

}  // namespace

std::vector<Recipe> CommentaryRecipes(const std::filesystem::path& scripts) {
    std::vector<Recipe> recipes;
    for (const char* script : {"ball_by_ball.txt", "comments.txt"}) {
        for (const Row& line : Script(scripts, script)) {
            recipes.push_back(Spoken("english/" + line.at("number"), ANALYST, line.at("english")));
            recipes.push_back(Spoken("hindi/" + line.at("number"), HINDI_ANALYST, line.at("hindi")));
        }
    }
    // Remarks are numbered from 0 within their set, since a new map entry starts at zero: the sets
    // a, a, b give a/0, a/1 and b/0. A line put in the middle of a set renumbers those after it.
    std::map<std::string, int> linesInSet;
    for (const Row& line : Script(scripts, "remarks.txt")) {
        const std::string& set = line.at("set");
        recipes.push_back(
            Spoken(fmt::format("remarks/{}/{}", set, linesInSet[set]++), CALLER, line.at("words")));
    }
    return recipes;
}

std::string CommentIndex(const std::filesystem::path& scripts) {
    std::map<std::string, std::vector<std::string>> numbers;
    for (const Row& line : Script(scripts, "comments.txt"))
        numbers[line.at("comment")].push_back(line.at("number"));
    std::vector<std::string> entries;
    for (const auto& [comment, lines] : numbers) {
        entries.push_back(fmt::format(R"(  "{}": [{}])", comment, fmt::join(lines, ", ")));
    }
    return fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n"));
}

}  // namespace bake

/*
 * Runs one operator command, given as a list of words, and returns its text. The modules are made
 * first, then the first word picks a command from the hub and the number of remaining words is
 * checked against its usage. An unknown name or a wrong count throws a Refusal before the
 * transaction in which the command runs.
 */
#include "server/admin/admin.h"

#include "base/strings.h"
#include "server/modules.h"

namespace server {
namespace {

std::string Help(const Hub& hub) {
    std::vector<std::string> lines;
    for (const auto& [name, command] : hub.commands) {
        lines.push_back(fmt::format("{:<44} {}", name + " " + command.usage, command.help));
    }
    return base::Join(lines, "\n");
}

bool Fits(std::string_view usage, size_t count) {
    // Spaces separate the arguments and "[" marks an optional one: "<id> <day> [note]" accepts 2
    // or 3. An argument's name in a usage text must therefore contain no space.
    const size_t most = usage.empty() ? 0 : std::ranges::count(usage, ' ') + 1;
    return count <= most && count >= most - std::ranges::count(usage, '[');
}

}  // namespace

std::string RunAdminCommand(const Settings& settings, const std::vector<std::string>& words) {
    Hub hub(settings);
    const auto modules = MakeModules(hub);
    if (words.empty() || words.front() == "help") return Help(hub);

    const std::string& name = words.front();
    const auto found = hub.commands.find(name);
    if (found == hub.commands.end()) throw Refusal(fmt::format("no command \"{}\"; try \"help\"", name));
    const Command& command = found->second;
    const Arguments arguments = Arguments(words).subspan(1);
    if (!Fits(command.usage, arguments.size()))
        throw Refusal(fmt::format("usage: {} {}", name, command.usage));

    std::string output;
    hub.sql.Transaction([&] {
        output = command.run(arguments);
        // Shares the command's transaction, and is not reached if the command throws.
        hub.NoteTheOperator();
    });
    return output;
}

}  // namespace server

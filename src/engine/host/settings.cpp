/*
 * Keeps one table of names and values in memory, filled from the baked defaults at first use. Open
 * rebuilds it from those defaults and lays the override file on top; Set changes the table alone
 * and writes no file.
 */
#include "engine/host/settings.h"

#include "base/log.h"
#include "base/strings.h"
#include "engine/host/resources.h"

namespace engine {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

void ReadInto(Table& table, const Path& file) {
    int number = 0;
    // A file that cannot be read counts as empty text, so missing overrides change nothing.
    for (const std::string& text : Split(ReadFile(file).value_or(""), "\n")) {
        ++number;
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            LogWarning("{}:{}: expected \"name = value\"", file.string(), number);
            continue;
        }
        // Cut at the first '=', so "link = a=b" holds "a=b". A repeated name replaces the earlier
        // value, which is how overrides win.
        table[std::string(Trim(line.substr(0, equals)))] = Trim(line.substr(equals + 1));
    }
}

Table Defaults() {
    Table table;
    if (const std::optional<Path> file = Resources::Locate("tables/settings", {".ini"}))
        ReadInto(table, *file);
    return table;
}

Table& Values() {
    static Table values = Defaults();
    return values;
}

}  // namespace

std::string Settings::Get(std::string_view name) {
    if (const auto found = Values().find(name); found != Values().end()) return found->second;
    ReportFault(fmt::format("there is no setting \"{}\"", name));
    return {};
}

void Settings::Set(std::string_view name, std::string_view value) {
    Values()[std::string(name)] = value;
}

void Settings::Open(const Path& overrides) {
    Values() = Defaults();
    ReadInto(Values(), overrides);
}

}  // namespace engine

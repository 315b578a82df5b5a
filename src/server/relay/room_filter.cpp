/*
 * Parses the one filter sentence by eating it from the front, piece by piece, and tests a room's
 * properties against the result. The helpers shorten the view they are given, so their order is
 * the grammar, and the first that fails ends the parse.
 */
#include "server/relay/room_filter.h"

#include <charconv>

#include "base/strings.h"

namespace server {
namespace {

bool TakeWords(std::string_view& text, std::string_view words) {
    if (!text.starts_with(words)) return false;
    text.remove_prefix(words.size());
    return true;
}

// A minus sign is accepted, but a leading space, a plus sign or a number too large for int fails.
bool TakeNumber(std::string_view& text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    return error == std::errc();
}

bool TakeRange(std::string_view& text, RoomFilter::Range& range) {
    return TakeWords(text, " BETWEEN ") && TakeNumber(text, range.least) && TakeWords(text, " AND ") &&
           TakeNumber(text, range.most);
}

// A property that is missing or not a number is outside every range.
bool IsWithin(const wire::relay::Value* value, RoomFilter::Range range) {
    return value && value->number && *value->number >= range.least && *value->number <= range.most;
}

}  // namespace

std::optional<RoomFilter> RoomFilter::Parse(std::string_view text) {
    RoomFilter filter;
    const bool understood = TakeWords(text, "C0") && TakeRange(text, filter.trophies) &&
                            TakeWords(text, " AND C1") && TakeRange(text, filter.category) &&
                            TakeWords(text, " AND C2 = '") && text.ends_with('\'');
    if (!understood) return std::nullopt;
    // Only the closing quote is left to cut: a remainder of 7' gives 7.
    filter.dataVersion = text.substr(0, text.size() - 1);
    if (!base::IsPlainKey(filter.dataVersion)) return std::nullopt;
    return filter;
}

bool RoomFilter::Admits(const wire::relay::Properties& room) const {
    const wire::relay::Value* version = room.Find("C2");
    return IsWithin(room.Find("C0"), trophies) && IsWithin(room.Find("C1"), category) && version &&
           version->text == dataVersion;
}

}  // namespace server

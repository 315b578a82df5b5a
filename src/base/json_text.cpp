// JSON to and from text. The library's own reader and writer work a character at a time, and were most of
// what a save cost the server. These take plain texts and whole numbers in one piece, and hand every other
// token to the library.

#include <fmt/format.h>

#include <charconv>
#include <deque>
#include <span>

#include "base/json.h"

namespace base {
namespace {

/// An object finds its members one by one.
constexpr size_t MAX_MEMBERS = 2048;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// Whether each byte stands for itself between quotes.
constexpr auto IS_PLAIN = [] {
    std::array<bool, 256> table = {};
    for (int c = ' '; c <= '~'; ++c) table[c] = c != '"' && c != '\\';
    return table;
}();

const char* EndOfPlain(const char* first, const char* last) {
    return std::find_if_not(first, last, [](unsigned char c) { return IS_PLAIN.data()[c]; });
}

bool IsInNumber(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

/// Where the reader and the scanner stand in the text, and the steps over blanks and marks they share.
struct Cursor {
    explicit Cursor(std::string_view text) : next(text.data()), end(next + text.size()) {}

    void SkipBlanks() {
        while (next != end && (*next == ' ' || *next == '\n' || *next == '\r' || *next == '\t')) ++next;
    }

    bool Take(char mark) {
        SkipBlanks();
        if (next == end || *next != mark) return false;
        ++next;
        return true;
    }

    bool TakeWord(std::string_view word) {
        if (!std::string_view(next, end).starts_with(word)) return false;
        next += word.size();
        return true;
    }

    const char* next;
    const char* const end;
};

/// Each Read gives false for malformed text.
class Reader : Cursor {
public:
    explicit Reader(std::string_view text) : Cursor(text) {}

    bool ReadDocument(Json& value) {
        TakeWord(BYTE_ORDER_MARK);
        if (!ReadValue(value, 0)) return false;
        SkipBlanks();
        return next == end;
    }

private:
    using Member = std::pair<std::string, Json>;

    bool ReadValue(Json& value, int depth) {
        if (Take('{')) return depth < MAX_JSON_DEPTH && ReadObject(value, depth + 1);
        if (Take('[')) return depth < MAX_JSON_DEPTH && ReadArray(value, depth + 1);
        if (Take('"')) return ReadText((value = Json(Json::value_t::string)).get_ref<std::string&>());
        if (TakeWord("true")) {
            value = true;
        } else if (TakeWord("false")) {
            value = false;
        } else if (!TakeWord("null")) {
            return ReadNumber(value);
        }
        return true;
    }

    /// An object that outgrows its storage copies all that it holds, so the members are counted first.
    bool ReadObject(Json& value, int depth) {
        value = Json(Json::value_t::object);
        if (Take('}')) return true;
        const size_t first = members.size();
        do {
            Member member;
            if (!Take('"') || !ReadText(member.first) || !Take(':') || !ReadValue(member.second, depth))
                return false;
            members.push_back(std::move(member));
            if (members.size() - first > MAX_MEMBERS) return false;
        } while (Take(','));

        auto& object = value.get_ref<Json::object_t&>();
        object.reserve(members.size() - first);
        for (auto& [key, member] : std::span(members).subspan(first)) object[key] = std::move(member);
        members.resize(first);
        return Take('}');
    }

    bool ReadArray(Json& value, int depth) {
        value = Json(Json::value_t::array);
        if (Take(']')) return true;
        do {
            if (!ReadValue(value.get_ref<Json::array_t&>().emplace_back(), depth)) return false;
        } while (Take(','));
        return Take(']');
    }

    /// From after the opening quote.
    bool ReadText(std::string& text) {
        const char* const first = next;
        next = EndOfPlain(next, end);
        if (next != end && *next == '"') {
            text.assign(first, next++);
            return true;
        }
        while (next != end && *next != '"') next += *next == '\\' && next + 1 != end ? 2 : 1;
        Json token;
        if (next == end || !ReadByLibrary(first - 1, ++next, token)) return false;
        text = std::move(token.get_ref<std::string&>());
        return true;
    }

    bool ReadNumber(Json& value) {
        const char* const first = next;
        next = std::find_if_not(next, end, IsInNumber);
        uint64_t whole = 0;
        const auto [stop, error] = std::from_chars(first, next, whole);
        if (error != std::errc() || stop != next || (*first == '0' && next - first > 1)) {
            return ReadByLibrary(first, next, value);
        }
        value = whole;
        return true;
    }

    static bool ReadByLibrary(const char* first, const char* last, Json& value) {
        value = Json::parse(first, last, nullptr, /*allow_exceptions=*/false);
        return !value.is_discarded();
    }

    /// Of the objects that are still open, the innermost last.
    std::vector<Member> members;
};

/// The Reader's twin, which takes the same texts by the same steps but keeps only where members lie. A token
/// that the Reader hands to the library is handed to it here too, so that both refuse the same texts.
class Scanner : Cursor {
public:
    Scanner(std::string_view text, size_t depth, FoundMember found)
        : Cursor(text), reported(depth), found(found) {}

    bool ScanDocument() {
        TakeWord(BYTE_ORDER_MARK);
        if (!ScanValue(0)) return false;
        SkipBlanks();
        return next == end;
    }

private:
    bool ScanValue(int depth) {
        if (Take('{')) return depth < MAX_JSON_DEPTH && ScanObject(depth + 1);
        if (Take('[')) return depth < MAX_JSON_DEPTH && ScanArray(depth + 1);
        if (Take('"')) return ScanText(nullptr);
        if (TakeWord("true") || TakeWord("false") || TakeWord("null")) return true;
        return ScanNumber();
    }

    bool ScanObject(int depth) {
        if (Take('}')) return true;
        size_t members = 0;
        do {
            std::string_view key;
            if (!Take('"') || !ScanText(&key) || !Take(':')) return false;
            const bool isReported = keys.size() < reported;
            if (isReported) keys.push_back(key);
            SkipBlanks();
            const char* const first = next;
            if (!ScanValue(depth)) return false;
            if (isReported) {
                found(keys, std::string_view(first, next));
                keys.pop_back();
            }
            if (++members > MAX_MEMBERS) return false;
        } while (Take(','));
        return Take('}');
    }

    bool ScanArray(int depth) {
        if (Take(']')) return true;
        // Members inside a list have no keys of their own, so the path stops here.
        const size_t saved = std::exchange(reported, 0);
        do {
            if (!ScanValue(depth)) return false;
        } while (Take(','));
        reported = saved;
        return Take(']');
    }

    /// From after the opening quote. A key that needed the library is kept here, decoded.
    bool ScanText(std::string_view* key) {
        const char* const first = next;
        next = EndOfPlain(next, end);
        if (next != end && *next == '"') {
            if (key) *key = std::string_view(first, next);
            ++next;
            return true;
        }
        while (next != end && *next != '"') next += *next == '\\' && next + 1 != end ? 2 : 1;
        if (next == end) return false;
        const Json token = Json::parse(first - 1, ++next, nullptr, /*allow_exceptions=*/false);
        if (token.is_discarded()) return false;
        if (key) *key = decodedKeys.emplace_back(token.get<std::string>());
        return true;
    }

    bool ScanNumber() {
        const char* const first = next;
        next = std::find_if_not(next, end, IsInNumber);
        uint64_t whole = 0;
        const auto [stop, error] = std::from_chars(first, next, whole);
        if (error == std::errc() && stop == next && !(*first == '0' && next - first > 1)) return true;
        return !Json::parse(first, next, nullptr, /*allow_exceptions=*/false).is_discarded();
    }

    size_t reported;
    FoundMember found;
    std::vector<std::string_view> keys;
    std::deque<std::string> decodedKeys;
};

void WriteByLibrary(const Json& value, std::string& out) {
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void WriteText(const std::string& text, std::string& out) {
    const char* const end = text.data() + text.size();
    if (EndOfPlain(text.data(), end) != end) return WriteByLibrary(text, out);
    out += '"';
    out += text;
    out += '"';
}

void Write(const Json& value, std::string& out) {
    if (value.is_string()) {
        WriteText(value.get_ref<const std::string&>(), out);
    } else if (value.is_number_integer()) {
        const fmt::format_int digits = value.is_number_unsigned() ? fmt::format_int(value.get<uint64_t>())
                                                                  : fmt::format_int(value.get<int64_t>());
        out.append(digits.data(), digits.size());
    } else if (value.is_boolean()) {
        out += value.get<bool>() ? "true" : "false";
    } else if (value.is_array()) {
        out += '[';
        for (const Json& item : value.get_ref<const Json::array_t&>()) {
            if (out.back() != '[') out += ',';
            Write(item, out);
        }
        out += ']';
    } else if (value.is_object()) {
        out += '{';
        for (const auto& [key, member] : value.get_ref<const Json::object_t&>()) {
            if (out.back() != '{') out += ',';
            WriteText(key, out);
            out += ':';
            Write(member, out);
        }
        out += '}';
    } else {
        WriteByLibrary(value, out);
    }
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    Json value;
    if (!Reader(text).ReadDocument(value)) return std::nullopt;
    return value;
}

bool ScanJson(std::string_view text, size_t depth, FoundMember found) {
    return Scanner(text, depth, found).ScanDocument();
}

std::string JsonText(const Json& value) {
    std::string text;
    Write(value, text);
    return text;
}

}  // namespace base

/*
 * Reads a relay event straight from its JSON text and gives nothing for a message outside the
 * narrow form it knows. A scan hands each member to a callback, which notes the tokens of code,
 * number and text and counts the rest. Only after the scan are the tokens checked and converted,
 * so nothing is built for a message that is turned down.
 */
#include "server/relay/plain_event.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "base/json.h"

namespace server {
namespace {

namespace relay = wire::relay;

// Without escapes or quotes inside, the characters between the outer quotes are the text itself.
// The size check keeps a lone quote from passing as both ends.
bool IsPlainText(std::string_view token) {
    return token.size() >= 2 && token.front() == '"' && token.back() == '"' &&
           std::ranges::all_of(token.substr(1, token.size() - 2),
                               [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

template <class Number>
std::optional<Number> WholeNumber(std::string_view token) {
    Number number{};
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), number);
    // from_chars would take 007, which JSON does not allow. A single 0 passes, while -0 is left to
    // the whole reading.
    const bool hasLeadingZero = token.size() > 1 && token[token.front() == '-' ? 1 : 0] == '0';
    if (error != std::errc() || end != token.data() + token.size() || hasLeadingZero) return std::nullopt;
    return number;
}

}  // namespace

std::optional<relay::Event> PlainEvent(std::string_view message) {
    int bodies = 0, contents = 0, senders = 0;
    bool isPlain = true;
    std::string_view code, number, text;
    const auto take = [&](std::span<const std::string_view> keys, std::string_view token) {
        if (keys[0] != "body") return;
        if (keys.size() == 1) {
            ++bodies;
            return;
        }
        // Three keys are matched without looking at the second: only content may be an object, as
        // code and sender must be whole numbers and another member of body is not plain.
        const auto slotOf = [&]() -> std::string_view* {
            if (keys.size() == 2) return keys[1] == "code" ? &code : nullptr;
            return keys[2] == "number" ? &number : keys[2] == "text" ? &text : nullptr;
        };
        std::string_view* const member = slotOf();
        if (keys.size() == 2 && keys[1] == "content") {
            ++contents;
            isPlain = isPlain && token.starts_with('{');
        } else if (keys.size() == 2 && keys[1] == "sender") {
            ++senders;
            isPlain = isPlain && WholeNumber<int>(token);
        } else {
            // Twice over, the whole reading would take the last.
            isPlain = isPlain && member && member->empty();
            if (member) *member = token;
        }
    };
    const bool isJson = base::ScanJson(message, 3, take);
    // A missing code leaves an empty token, which is no number, so the event is not plain.
    const std::optional<unsigned> codeNumber = WholeNumber<unsigned>(code);
    if (!isJson || !isPlain || bodies != 1 || contents != 1 || senders > 1 || !codeNumber ||
        *codeNumber > UINT8_MAX || (!number.empty() && !WholeNumber<int>(number)) ||
        (!text.empty() && (!IsPlainText(text) || text.size() > MAX_PAYLOAD_BYTES))) {
        return std::nullopt;
    }
    relay::Event event{.code = static_cast<uint8_t>(*codeNumber)};
    if (!number.empty()) event.content.number = WholeNumber<int>(number);
    if (!text.empty()) event.content.text = std::string(text.substr(1, text.size() - 2));
    return event;
}

}  // namespace server

/*
 * Parses socket, web and listen addresses, and encodes and decodes percent-escaped forms. The
 * address parsers meet in ParseAuthority, which splits host from port, while ParseUrl deals with
 * the scheme before it and the path after it. Ports and percent escapes alike are read by
 * ParseNumber. A failure at any step travels up as an empty optional, so a caller gets a whole
 * result or none.
 */
#include "wire/url.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace wire {
namespace {

constexpr int PLAIN_PORT = 80;
constexpr int SECURE_PORT = 443;

/// Sixteen bits: a port, or less.
std::optional<int> ParseNumber(std::string_view text, int radix) {
    // The type's width is the range check: "65536" overflows and is refused. Being unsigned, it
    // takes no minus sign either. Comparing `end` then refuses leftovers, as in "80x".
    uint16_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, radix);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsAlphanumericOr(char c, std::string_view others) {
    return std::isalnum(static_cast<unsigned char>(c)) || others.find(c) != std::string_view::npos;
}

// `port` comes in as the default for an address that names none. Without a default, a missing port
// is a failure.
std::optional<Url> ParseAuthority(std::string_view text, std::optional<int> port) {
    const bool bracketed = text.starts_with('[');
    const size_t hostEnd = text.find(bracketed ? ']' : ':');
    if (bracketed && hostEnd == std::string_view::npos) return std::nullopt;
    const std::string_view host = bracketed ? text.substr(1, hostEnd - 1) : text.substr(0, hostEnd);
    // "[::1]:8080" gives the host "::1" and, past its 3 characters and 2 brackets, the rest
    // ":8080". A bare "::1" stops at its first colon, which leaves the host empty, and is refused.
    const std::string_view rest = text.substr(host.size() + (bracketed ? 2 : 0));
    // A colon with nothing after it fails here and does not fall back to the default.
    if (!rest.empty()) port = rest.starts_with(':') ? ParseNumber(rest.substr(1), 10) : std::nullopt;

    const auto isHostCharacter = [](char c) { return IsAlphanumericOr(c, ".-_:"); };
    if (!port || host.empty() || !std::ranges::all_of(host, isHostCharacter)) return std::nullopt;
    return Url{.host = std::string(host), .port = *port};
}

std::optional<Url> ParseUrl(std::string_view text, std::string_view scheme) {
    if (!text.starts_with(scheme)) return std::nullopt;
    text.remove_prefix(scheme.size());
    const bool secure = text.starts_with('s');
    if (secure) text.remove_prefix(1);

    constexpr std::string_view SEPARATOR = "://";
    if (!text.starts_with(SEPARATOR)) return std::nullopt;
    text.remove_prefix(SEPARATOR.size());
    // A blank or a line break would let the address write its own request headers.
    if (!std::ranges::all_of(text, [](unsigned char c) { return std::isgraph(c); })) return std::nullopt;

    const size_t pathStart = text.find('/');
    auto url = ParseAuthority(text.substr(0, pathStart), secure ? SECURE_PORT : PLAIN_PORT);
    // Port 0 is a valid number to ParseAuthority, since one may listen on it, but it cannot be
    // dialled.
    if (!url || url->port == 0) return std::nullopt;
    url->secure = secure;
    if (pathStart != std::string_view::npos) url->path = text.substr(pathStart);
    return url;
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (IsAlphanumericOr(c, "-._~"))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        // The second digit sits at i + 2, so "%41" is read but a text that ends in "%4" is
        // refused.
        const auto byte = i + 2 < text.size() ? ParseNumber(text.substr(i + 1, 2), 16) : std::nullopt;
        if (!byte) return std::nullopt;
        plain += static_cast<char>(*byte);
        i += 2;
    }
    return plain;
}

}  // namespace

std::string Url::Authority() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    return ipv6 ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

std::optional<Url> ParseSocketUrl(std::string_view text) {
    return ParseUrl(text, "ws");
}

std::optional<Url> ParseWebUrl(std::string_view text) {
    return ParseUrl(text, "http");
}

std::optional<Url> ParseListenAddress(std::string_view text) {
    return ParseAuthority(text, std::nullopt);
}

std::string EncodeForm(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
    }
    return body;
}

std::optional<Form> DecodeForm(std::string_view body) {
    Form form;
    while (!body.empty()) {
        const std::string_view field = body.substr(0, body.find('&'));
        // Takes the '&' along with its field; the last field has none, hence the min. So "a=1&"
        // reads as "a=1", but "a=1&&b=2" has an empty field and is refused.
        body.remove_prefix(std::min(body.size(), field.size() + 1));
        const size_t equals = field.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        // Unescaping comes after the split, so an escaped '&' or '=' stays inside its name or
        // value.
        auto name = Unescape(field.substr(0, equals));
        auto value = Unescape(field.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        // A name that is repeated keeps its last value.
        form[*name] = *value;
    }
    return form;
}

}  // namespace wire

// Addresses and form bodies as they travel.
// Both come from outside, so parsing answers nothing instead of guessing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wire {

struct Url {
    bool secure = false;
    std::string host;
    int port = 0;
    std::string path = "/";

    /// "host:port", with brackets round an IPv6 address.
    std::string Authority() const;
};

/// `ws://` or `wss://`.
std::optional<Url> ParseSocketUrl(std::string_view text);
/// `http://` or `https://`.
std::optional<Url> ParseWebUrl(std::string_view text);
/// "HOST:PORT", where port 0 asks for any free one.
std::optional<Url> ParseListenAddress(std::string_view text);

using Form = std::map<std::string, std::string>;

std::string EncodeForm(const Form& form);
std::optional<Form> DecodeForm(std::string_view body);

}  // namespace wire

// Addresses from the command line and the settings, and form bodies from the web. Whatever is taken must come
// back the same when written out and read again.
#include <fmt/format.h>

#include "fuzz/fuzzer.h"
#include "wire/url.h"

namespace fuzz {
namespace {

// Text that the parser refuses is fine and ends the try. What it takes must have usable parts and
// survive being written out. The parts are compared and not the text, as one address can be
// written in several ways.
void TryUrl(std::string_view text, std::string_view scheme,
            std::optional<wire::Url> (*parse)(std::string_view)) {
    const std::optional<wire::Url> url = parse(text);
    if (!url) return;
    Expect(!url->host.empty() && url->port > 0 && url->port <= 0xFFFF, "a host and a port");
    Expect(url->path.starts_with('/'), "a path from the root");
    // `scheme` is the plain one, and an "s" makes it the secure one: "ws" becomes "wss".
    const std::string again =
        fmt::format("{}{}://{}{}", scheme, url->secure ? "s" : "", url->Authority(), url->path);
    const std::optional<wire::Url> reread = parse(again);
    Expect(reread && reread->host == url->host && reread->port == url->port && reread->path == url->path &&
               reread->secure == url->secure,
           "an address written out to read back the same");
}

}  // namespace

// Every parser gets the same input, whatever it was meant for.
void Try(std::string_view input) {
    TryUrl(input, "ws", wire::ParseSocketUrl);
    TryUrl(input, "http", wire::ParseWebUrl);
    if (const std::optional<wire::Url> listen = wire::ParseListenAddress(input)) {
        const std::optional<wire::Url> again = wire::ParseListenAddress(listen->Authority());
        Expect(again && again->host == listen->host && again->port == listen->port,
               "a listening address written out to read back the same");
    }
    if (const std::optional<wire::Form> form = wire::DecodeForm(input)) {
        const std::string encoded = wire::EncodeForm(*form);
        // Compares optionals, so a refusal to read the encoded form fails as well.
        Expect(wire::DecodeForm(encoded) == form, "a form written out to read back the same");
    }
}

}  // namespace fuzz

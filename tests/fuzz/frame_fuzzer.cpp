// What crosses the socket, read as the server reads it and as the game does: the envelope, the JSON inside
// it, and the records of sign-in and the relay in its body.
#include "fuzz/fuzzer.h"
#include "wire/protocol.h"
#include "wire/relay_messages.h"

namespace fuzz {
namespace {

using base::Json;

/// A record that is read must write out as a text that reads back as the same record.
template <class T>
void TryRecord(const Json& body) {
    const std::optional<T> read = base::FromJson<T>(body);
    if (!read) return;
    const std::string text = base::ToJsonText(*read);
    const std::optional<T> again = base::FromJsonText<T>(text);
    Expect(again && base::ToJsonText(*again) == text, "a record that reads back as itself");
    Expect(wire::RecordText(*read) == text, "the quick writer to write as the library does");
}

void TryJson(std::string_view text) {
    const std::optional<Json> parsed = base::ParseJson(text);
    Expect(base::ScanJson(text, 4, [](auto, auto) {}) == parsed.has_value(),
           "the scanner to take exactly what the reader takes");
    if (!parsed) return;
    const std::string written = base::JsonText(*parsed);
    Expect(base::ParseJson(written) == parsed, "JSON written out to read back the same");
}

}  // namespace

void Try(std::string_view input) {
    TryJson(input);
    const std::optional<wire::Frame> whole = wire::Decode(input);
    if (const std::optional<wire::Frame> head = wire::DecodeHead(input); head && whole) {
        const bool agree = whole->id == head->id && whole->op == head->op;
        Expect(wire::DecodeWhole(input, *head).has_value() == agree,
               "the whole frame to be read only when it is what its head said");
    }
    if (!whole) return;
    const std::optional<wire::Frame> again = wire::Decode(wire::Encode(*whole));
    Expect(again && again->id == whole->id && again->op == whole->op && again->error == whole->error &&
               again->body == whole->body,
           "a frame written out to read back the same");

    namespace relay = wire::relay;
    TryRecord<wire::Hello>(whole->body);
    TryRecord<wire::SignIn>(whole->body);
    TryRecord<wire::LogIn>(whole->body);
    TryRecord<relay::Connect>(whole->body);
    TryRecord<relay::CreateRoom>(whole->body);
    TryRecord<relay::SetProperties>(whole->body);
    TryRecord<relay::Event>(whole->body);
    TryRecord<relay::RemoteCall>(whole->body);
    TryRecord<relay::Notice>(whole->body);
}

}  // namespace fuzz

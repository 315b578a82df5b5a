/*
 * Turns frames and records into JSON text and back. Encode prints the small head first and splices
 * the body in last; DecodeHead leans on that layout to read the id and op without parsing the
 * body, and DecodeWhole later parses everything and holds it to that head. TextWriter prints a
 * record while it is being walked: a Make call opens a container, Enter and Leave bracket each
 * entry, and closing brackets follow from the depth.
 */
#include "wire/protocol.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "base/crypto.h"
#include "base/strings.h"

namespace wire {
namespace {

/// Writes as base::JsonText writes: plain texts between quotes as they stand, everything else as the
/// library would.
class TextWriter final : public base::record::Writer {
public:
    void Put(bool value) override { text += value ? "true" : "false"; }
    void Put(int64_t value) override {
        const fmt::format_int digits(value);
        text.append(digits.data(), digits.size());
    }
    /// By way of its shortest text, as the library's writer does.
    void Put(float value) override { PutByLibrary(base::ParseDouble(fmt::to_string(value)).value_or(0.0)); }
    void Put(double value) override { PutByLibrary(value); }
    void Put(std::string_view value) override {
        const bool isPlain = std::ranges::all_of(
            value, [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
        // Quotes, backslashes, control characters and bytes past '~' are left to the library. An
        // empty text counts as plain and comes out as two quotes.
        if (!isPlain) return PutByLibrary(value);
        text += '"';
        text += value;
        text += '"';
    }
    void MakeObject() override { Open('{', '}'); }
    void MakeList() override { Open('[', ']'); }
    void Enter(std::string_view name) override {
        // A container must have been made before the first Enter, since back() needs one. Leave
        // has closed whatever the previous entry opened, so the last one here is the parent.
        Container& container = open.back();
        if (std::exchange(container.isEmpty, false) == false) text += ',';
        if (container.closer == '}') {
            Put(name);
            text += ':';
        }
        ++depth;
    }
    void Leave() override {
        // Closes what was made as this entry's value. In an object made at depth 0, Enter raises
        // the depth to 1, so a list made there carries depth 1 and closes here, while the object
        // stays open until Finish.
        CloseDownTo(depth);
        --depth;
    }

    std::string Finish() {
        CloseDownTo(0);
        return std::move(text);
    }

private:
    struct Container {
        char closer;
        int depth;
        bool isEmpty = true;
    };

    void Open(char opener, char closer) {
        text += opener;
        open.push_back({closer, depth});
    }

    void CloseDownTo(int level) {
        for (; !open.empty() && open.back().depth >= level; open.pop_back()) text += open.back().closer;
    }

    void PutByLibrary(const base::Json& value) { text += base::JsonText(value); }

    std::string text;
    std::vector<Container> open;
    int depth = 0;
};

}  // namespace

std::string Encode(const Frame& frame) {
    base::Json json = base::Json::object();
    if (frame.id != 0) json["id"] = frame.id;
    if (!frame.op.empty()) json["op"] = frame.op;
    if (!frame.error.empty()) json["error"] = frame.error;
    std::string text = base::JsonText(json);
    if (frame.body.is_null() && frame.bodyText.empty()) return text;
    // Spliced in, because copying a body costs more than printing it.
    text.pop_back();
    // A head with no members leaves just the opening brace, so no comma may follow it. With id 7
    // and bodyText [1] the result is {"id":7,"body":[1]}; bodyText wins when both bodies are set.
    text.append(json.empty() ? "\"body\":" : ",\"body\":");
    return (frame.bodyText.empty() ? text.append(base::JsonText(frame.body)) : text.append(frame.bodyText))
        .append("}");
}

std::string WriteRecordText(base::record::WriteDocument write) {
    TextWriter writer;
    write(writer);
    return writer.Finish();
}

std::optional<Frame> Decode(std::string_view text) {
    std::optional<base::Json> json = base::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    Frame frame{.id = base::IntMember(*json, "id"),
                .op = base::TextMember(*json, "op"),
                .error = base::TextMember(*json, "error")};
    if (const auto body = json->find("body"); body != json->end()) frame.body = std::move(*body);
    return frame;
}

std::optional<Frame> DecodeHead(std::string_view text) {
    // A quote inside the head's texts is escaped, so the first of these is where the body starts.
    constexpr std::string_view BODY = ",\"body\":";
    const size_t body = text.find(BODY);
    if (body == text.npos) return std::nullopt;
    // The cut loses the closing brace, so one is put back: {"id":7,"op":"x","body":[1]} is parsed
    // as {"id":7,"op":"x"}.
    const std::optional<base::Json> head = base::ParseJson(std::string(text.substr(0, body)) + "}");
    if (!head || !head->is_object()) return std::nullopt;
    return Frame{.id = base::IntMember(*head, "id"), .op = base::TextMember(*head, "op")};
}

std::optional<Frame> DecodeWhole(std::string_view text, const Frame& head) {
    std::optional<Frame> whole = Decode(text);
    if (!whole || whole->id != head.id || whole->op != head.op) return std::nullopt;
    return whole;
}

std::string PushTokenFor(std::string_view deviceSecret) {
    // The secret is the key and the text is fixed, so a device gets the same token each time
    // without storing it.
    return base::ToHex(base::HmacSha256(deviceSecret, "push"));
}

}  // namespace wire

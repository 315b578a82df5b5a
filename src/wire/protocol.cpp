#include "wire/protocol.h"

#include "base/crypto.h"

namespace wire {

std::string Encode(const Frame& frame) {
    base::Json json = base::Json::object();
    if (frame.id != 0) json["id"] = frame.id;
    if (!frame.op.empty()) json["op"] = frame.op;
    if (!frame.error.empty()) json["error"] = frame.error;
    std::string text = base::JsonText(json);
    if (frame.body.is_null()) return text;
    // Spliced in, because copying a body costs more than printing it.
    text.pop_back();
    return text.append(json.empty() ? "\"body\":" : ",\"body\":")
        .append(base::JsonText(frame.body))
        .append("}");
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

std::string PushTokenFor(std::string_view deviceSecret) {
    return base::ToHex(base::HmacSha256(deviceSecret, "push"));
}

}  // namespace wire

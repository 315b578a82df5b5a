#include "wire/protocol.h"

#include "base/crypto.h"

namespace wire {

std::string Encode(const Frame& frame) {
    base::Json json = base::Json::object();
    if (frame.id != 0) json["id"] = frame.id;
    if (!frame.op.empty()) json["op"] = frame.op;
    if (!frame.error.empty()) json["error"] = frame.error;
    if (!frame.body.is_null()) json["body"] = frame.body;
    return base::JsonText(json);
}

std::optional<Frame> Decode(std::string_view text) {
    std::optional<base::Json> json = base::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    Frame frame{.id = base::IntMember(*json, "id"),
                .op = base::TextMember(*json, "op"),
                .error = base::TextMember(*json, "error")};
    frame.body = std::move((*json)["body"]);
    return frame;
}

std::string PushTokenFor(std::string_view deviceSecret) {
    return base::ToHex(base::HmacSha256(deviceSecret, "push"));
}

}  // namespace wire

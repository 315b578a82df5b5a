// A signed-in connection to a server with no game behind it, free to say anything.
#pragma once

#include <functional>
#include <thread>

#include "base/json.h"
#include "wire/protocol.h"
#include "wire/socket.h"

namespace support {

class BareClient {
public:
    /// The same name is always the same guest. A server inside this process gets its turns from `wait`.
    BareClient(const wire::Url& server, const std::string& name,
               std::function<void()> wait = std::this_thread::yield)
        : socket(server), wait(std::move(wait)) {
        Call(wire::Hello::OP, base::ToJson(wire::Hello{name, SecretOf(name)}));
        const std::string token = base::TextMember(Call("createToken", {{"text", name}}), "token");
        const wire::SignIn signIn{wire::SignInKind::CustomToken, token};
        const base::Json user = Call(wire::SignIn::OP, base::ToJson(signIn));
        uid = base::TextMember(user, "uid");
        session = base::TextMember(user, "session");
    }

    static std::string SecretOf(const std::string& name) {
        return "the long and well kept secret of " + name;
    }

    /// Gives the request's id, and does not wait.
    int64_t Send(std::string_view op, base::Json body) {
        SendText(wire::Encode({++lastId, std::string(op), std::move(body)}));
        return lastId;
    }
    void SendText(std::string_view message) { socket.Send(message); }

    /// What has arrived since the last call.
    std::vector<wire::Frame> Receive() {
        Poll();
        return std::exchange(arrived, {});
    }

    /// The answer, or none when the connection closes first. Whatever else arrives waits for Receive.
    std::optional<wire::Frame> Ask(std::string_view op, base::Json body = {}) {
        for (const int64_t id = Send(op, std::move(body)); !IsClosed();) {
            Poll();
            const auto answer = std::ranges::find(arrived, id, &wire::Frame::id);
            if (answer != arrived.end()) return *answer;
        }
        return std::nullopt;
    }

    /// Throws unless the request succeeds.
    base::Json Call(std::string_view op, base::Json body = {}) {
        const wire::Frame answer = Ask(op, std::move(body)).value_or(wire::Frame{.error = "no connection"});
        if (!answer.error.empty()) throw std::runtime_error(fmt::format("{}: {}", op, answer.error));
        return answer.body;
    }

    bool IsClosed() const { return socket.GetState() == wire::Socket::State::Closed; }

    std::string uid;
    /// The bearer of its form posts.
    std::string session;

private:
    void Poll() {
        for (const std::string& message : socket.Poll()) arrived.push_back(wire::Decode(message).value());
        wait();
    }

    wire::Socket socket;
    std::function<void()> wait;
    int64_t lastId = 0;
    std::vector<wire::Frame> arrived;
};

}  // namespace support

/*
 * Runs a WebSocket client on libwebsockets, driven by the owner's calls to Poll. Poll services the
 * context, which calls back into Link; Link moves the state on, gathers whole messages in the
 * inbox and writes out what Send has queued. Poll then hands the inbox over. Closed is final, and
 * the first reason for it is the one kept.
 */
#include "wire/socket.h"

#include <utility>

#include "wire/transport.h"

namespace wire {
namespace {

/// Room for the whole card catalogue.
constexpr size_t MAX_INCOMING_BYTES = 16 * 1024 * 1024;

}  // namespace

struct Socket::Link {
    static int Callback(lws* connection, lws_callback_reasons reason, void*, void* data, size_t size) {
        Link* link = transport::OwnerOf<Link>(connection);
        // A connection with no Link yet is let through with 0; otherwise a false from Handle
        // becomes -1, which tells the library to close.
        return !link || link->Handle(connection, reason, data, size) ? 0 : -1;
    }

    /// False hangs up.
    bool Handle(lws* from, lws_callback_reasons reason, void* data, size_t size) {
        switch (reason) {
            case LWS_CALLBACK_CLIENT_ESTABLISHED:
                state = State::Open;
                connection = from;
                transport::WatchForDeadPeer(connection);
                // Messages queued while connecting had no connection to ask for a write, so the
                // request is made here.
                lws_callback_on_writable(connection);
                return true;
            case LWS_CALLBACK_CLIENT_RECEIVE:
                if (!stream.Append(data, size)) return false;
                // A message may arrive in several pieces; nothing reaches the inbox until the last
                // one is in.
                if (auto message = stream.TakeIfWhole(from)) inbox.push_back(std::move(*message));
                return true;
            case LWS_CALLBACK_CLIENT_WRITEABLE: return stream.Flush(from);
            case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
                End(data ? static_cast<const char*>(data) : "cannot connect");
                return true;
            case LWS_CALLBACK_CLIENT_CLOSED: End("connection closed"); return true;
            // A handshake that the server never answers ends here, with no word of an error.
            case LWS_CALLBACK_WSI_DESTROY:
                // A connection that failed or closed has already been through End and is no longer
                // Connecting, so its own reason stands.
                if (state == State::Connecting) {
                    unanswered = true;
                    End("the server did not answer");
                }
                return true;
            default: return true;
        }
    }

    void End(std::string_view why) {
        if (state != State::Closed) error = why;
        state = State::Closed;
        // The library is about to free the connection, and Send tests this pointer before using
        // it. The inbox is left alone, so messages that came before the end can still be polled.
        connection = nullptr;
    }

    State state = State::Connecting;
    std::string error;
    bool unanswered = false;
    lws* connection = nullptr;
    transport::Stream stream{MAX_INCOMING_BYTES};
    std::vector<std::string> inbox;
    transport::Protocols protocols{Callback};
    /// Last, because destroying it calls back into the members above.
    transport::Context context{nullptr, nullptr};
};

Socket::Socket(const Url& url) : link(std::make_unique<Link>()) {
    link->context = transport::CreateClientContext(link->protocols, link.get(), url.secure);
    // Dial may already have reported its failure through the callback; End then keeps that more
    // exact reason.
    if (!transport::Dial(link->context.get(), url, nullptr)) link->End("cannot connect");
}

Socket::~Socket() = default;

Socket::State Socket::GetState() const {
    return link->state;
}

const std::string& Socket::Error() const {
    return link->error;
}

bool Socket::WasUnanswered() const {
    return link->unanswered;
}

void Socket::Send(std::string_view message) {
    link->stream.Queue(message);
    if (link->connection) lws_callback_on_writable(link->connection);
}

std::vector<std::string> Socket::Poll() {
    if (link->state != State::Closed) lws_service(link->context.get(), transport::NO_WAIT);
    return std::exchange(link->inbox, {});
}

}  // namespace wire

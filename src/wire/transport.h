// What the socket, the listener and the HTTP client share on top of libwebsockets.
// Private to this folder: no other layer sees that library.
#pragma once

#include <libwebsockets.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "wire/url.h"

namespace wire::transport {

/// The most that is read or written in one go.
constexpr size_t CHUNK_BYTES = 64 * 1024;
/// The timeout that makes `lws_service` return at once.
constexpr int NO_WAIT = -1;

using Context = std::unique_ptr<lws_context, decltype(&lws_context_destroy)>;

/// The two entries of a protocol table that holds only `callback`.
struct Protocols {
    explicit Protocols(lws_callback_function* callback);
    lws_protocols entries[2] = {};
};

/// Settings common to both ends. `owner` comes back from OwnerOf in every callback.
lws_context_creation_info ContextSettings(const Protocols& protocols, void* owner, bool secure);
Context CreateClientContext(const Protocols& protocols, void* owner, bool secure);
/// Starts a WebSocket, or an HTTP request when `method` is given. False when it fails at once.
bool Dial(lws_context* context, const Url& url, const char* method);

template <class T>
T* OwnerOf(lws* connection) {
    return connection ? static_cast<T*>(lws_context_user(lws_get_context(connection))) : nullptr;
}

/// The library wants room for its own header in front of what it writes.
std::string WithHeadroom(std::string_view payload);
bool Write(lws* connection, std::string& withHeadroom, lws_write_protocol kind);

/// Lets the kernel notice a peer that has vanished, while a peer that is merely busy stays connected.
void WatchForDeadPeer(lws* connection);

/// The two directions of one WebSocket.
class Stream {
public:
    /// A server's end frames what it sends itself, so that all that is queued goes out in one write.
    /// A client's must be masked, which the library does, a message at a time.
    enum class End { Client, Server };

    explicit Stream(size_t maxMessageBytes, End end = End::Client)
        : maxMessageBytes(maxMessageBytes), end(end) {}

    /// False when the message has grown beyond the limit. `rest` is what is still to come of the frame, if
    /// the caller knows: a long message then takes its room at once.
    bool Append(const void* data, size_t size, size_t rest = 0);
    /// A message has begun and is not yet whole.
    bool IsReading() const { return !partial.empty(); }
    std::optional<std::string> TakeIfWhole(lws* connection);

    void Queue(std::string_view message);
    /// Writes what the socket will take and asks for another turn if some is left. False on failure.
    bool Flush(lws* connection);
    size_t Backlog() const { return backlog; }
    /// The memory that what has still to reach the peer takes: the backlog, and whatever the library holds of
    /// the last write.
    size_t Unsent(lws* connection) const;

private:
    size_t maxMessageBytes;
    End end;
    std::string partial;
    /// A client's messages, each with room in front for the library's header.
    std::deque<std::string> outbox;
    /// A server's frames, whole, after room for the library's own headroom.
    std::string framed;
    size_t backlog = 0;
    /// The size of the last write, of which the library may still hold some.
    size_t lastWrite = 0;
};

}  // namespace wire::transport

#include "wire/transport.h"

#include <netinet/in.h>
#include <netinet/tcp.h>

#include <algorithm>
#include <utility>

namespace wire::transport {
namespace {

constexpr const char* PROTOCOL_NAME = "cricket";
/// A client context serves one connection; the library otherwise sizes its tables for the process limit.
constexpr unsigned CLIENT_DESCRIPTORS = 16;

/// Each connection keeps one. A longer message passes through it in pieces.
constexpr size_t RECEIVE_BUFFER_BYTES = 2048;
/// The kernel watches for dead peers. The library's own pings would keep a timer for each connection, in a
/// list that it searches from the front.
constexpr lws_retry_bo_t NO_PINGS = {};

constexpr int IDLE_SECONDS_BEFORE_PROBE = 4;
constexpr int SECONDS_BETWEEN_PROBES = 2;
constexpr int DEAD_PEER_MILLISECONDS = 10'000;
constexpr size_t KEPT_FRAMED_BYTES = 1024;

}  // namespace

Protocols::Protocols(lws_callback_function* callback) {
    entries[0].name = PROTOCOL_NAME;
    entries[0].callback = callback;
    entries[0].rx_buffer_size = RECEIVE_BUFFER_BYTES;
    entries[0].tx_packet_size = CHUNK_BYTES;
}

lws_context_creation_info ContextSettings(const Protocols& protocols, void* owner, bool secure) {
    lws_set_log_level(0, nullptr);
    lws_context_creation_info settings = {};
    settings.protocols = protocols.entries;
    settings.user = owner;
    settings.gid = -1;
    settings.uid = -1;
    settings.pt_serv_buf_size = CHUNK_BYTES;
    settings.retry_and_idle_policy = &NO_PINGS;
    settings.alpn = "http/1.1";
    settings.options = LWS_SERVER_OPTION_SKIP_SERVER_CANONICAL_NAME;
    if (secure) settings.options |= LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
    return settings;
}

Context CreateClientContext(const Protocols& protocols, void* owner, bool secure) {
    lws_context_creation_info settings = ContextSettings(protocols, owner, secure);
    settings.port = CONTEXT_PORT_NO_LISTEN;
    settings.fd_limit_per_thread = CLIENT_DESCRIPTORS;
    // The library would take a proxy from the environment, even for loopback.
    settings.http_proxy_address = "";
    return Context(lws_create_context(&settings), lws_context_destroy);
}

bool Dial(lws_context* context, const Url& url, const char* method) {
    if (!context) return false;
    const std::string authority = url.Authority();
    lws_client_connect_info call = {};
    call.context = context;
    call.address = url.host.c_str();
    call.port = url.port;
    call.path = url.path.c_str();
    call.host = authority.c_str();
    call.method = method;
    call.alpn = "http/1.1";
    call.local_protocol_name = PROTOCOL_NAME;
    call.ssl_connection = LCCSCF_HTTP_NO_FOLLOW_REDIRECT | (url.secure ? LCCSCF_USE_SSL : 0);
    return lws_client_connect_via_info(&call) != nullptr;
}

std::string WithHeadroom(std::string_view payload) {
    return std::string(LWS_PRE, '\0').append(payload);
}

bool Write(lws* connection, std::string& withHeadroom, lws_write_protocol kind) {
    auto* payload = reinterpret_cast<unsigned char*>(withHeadroom.data()) + LWS_PRE;
    return lws_write(connection, payload, withHeadroom.size() - LWS_PRE, kind) >= 0;
}

void WatchForDeadPeer(lws* connection) {
    const auto set = [socket = lws_get_socket_fd(connection)](int level, int option, int value) {
        setsockopt(socket, level, option, &value, sizeof value);
    };
    set(SOL_SOCKET, SO_KEEPALIVE, 1);
    set(IPPROTO_TCP, TCP_KEEPIDLE, IDLE_SECONDS_BEFORE_PROBE);
    set(IPPROTO_TCP, TCP_KEEPINTVL, SECONDS_BETWEEN_PROBES);
    set(IPPROTO_TCP, TCP_USER_TIMEOUT, DEAD_PEER_MILLISECONDS);
}

bool Stream::Append(const void* data, size_t size, size_t rest) {
    if (partial.size() + size > maxMessageBytes) return false;
    // Not beyond what a save needs: a sender may say a long frame comes and then send none of it.
    if (partial.empty() && rest > 0) partial.reserve(std::min({size + rest, maxMessageBytes, CHUNK_BYTES}));
    if (size > 0) partial.append(static_cast<const char*>(data), size);
    return true;
}

std::optional<std::string> Stream::TakeIfWhole(lws* connection) {
    if (!lws_is_final_fragment(connection) || lws_remaining_packet_payload(connection) > 0) {
        return std::nullopt;
    }
    return std::exchange(partial, {});
}

void Stream::Queue(std::string_view message) {
    if (end == End::Client) {
        backlog += outbox.emplace_back(WithHeadroom(message)).size();
        return;
    }
    // A final text frame, unmasked, with the length in 7, 16 or 64 bits.
    constexpr unsigned char FINAL_TEXT = 0x81;
    constexpr size_t SHORT_LENGTH = 125, MEDIUM_LENGTH = 0xFFFF;
    const size_t before = framed.size();
    constexpr size_t LONGEST_HEAD = 10;
    if (framed.empty()) {
        // Most turns send a connection one message.
        framed.reserve(LWS_PRE + LONGEST_HEAD + message.size());
        framed.assign(LWS_PRE, '\0');
    }
    framed.push_back(static_cast<char>(FINAL_TEXT));
    const size_t length = message.size();
    if (length <= SHORT_LENGTH) {
        framed.push_back(static_cast<char>(length));
    } else {
        const int lengthBytes = length <= MEDIUM_LENGTH ? 2 : 8;
        framed.push_back(static_cast<char>(lengthBytes == 2 ? 126 : 127));
        for (int shift = (lengthBytes - 1) * 8; shift >= 0; shift -= 8)
            framed.push_back(static_cast<char>((length >> shift) & 0xFF));
    }
    framed.append(message);
    backlog += framed.size() - before;
}

bool Stream::Flush(lws* connection) {
    if (end == End::Server) {
        if (framed.empty() || lws_partial_buffered(connection)) {
            if (!framed.empty()) lws_callback_on_writable(connection);
            return true;
        }
        // What the socket does not take now, the library keeps and sends before anything else.
        lastWrite = framed.size() - LWS_PRE;
        if (!Write(connection, framed, LWS_WRITE_RAW)) return false;
        // Ten thousand connections keep only what most turns need.
        if (framed.capacity() > KEPT_FRAMED_BYTES) framed = {};
        framed.clear();
        backlog = 0;
        return true;
    }
    while (!outbox.empty() && !lws_partial_buffered(connection)) {
        if (!Write(connection, outbox.front(), LWS_WRITE_TEXT)) return false;
        backlog -= outbox.front().size();
        outbox.pop_front();
    }
    if (!outbox.empty()) lws_callback_on_writable(connection);
    return true;
}

size_t Stream::Unsent(lws* connection) const {
    // Counted as the memory that it holds.
    const size_t queued = end == End::Server ? framed.capacity() : backlog;
    return (backlog > 0 ? queued : 0) + (lws_partial_buffered(connection) ? lastWrite : 0);
}

}  // namespace wire::transport

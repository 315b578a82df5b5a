#include "wire/listener.h"

#include <ev.h>
#include <fmt/format.h>
#include <linux/tcp.h>
#include <sys/epoll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/strings.h"
#include "wire/chunked_body.h"
#include "wire/transport.h"

namespace wire {
namespace {

/// Two whole saves travel together when an account is moved.
constexpr size_t MAX_MESSAGE_BYTES = 1024 * 1024;
constexpr size_t MAX_FORM_BYTES = 16 * 1024;
/// A longer form is read to its end, so that its sender hears why it was refused; one this long is hung up
/// on.
constexpr size_t MAX_REFUSED_FORM_BYTES = 1024 * 1024;
/// A client that lets this much pile up has stopped reading.
constexpr size_t MAX_BACKLOG_BYTES = 32 * 1024 * 1024;
constexpr size_t MAX_RESPONSE_HEAD_BYTES = 1024;
/// The library sizes its tables for all of them at once, and a system may allow a billion.
constexpr rlim_t MAX_DESCRIPTORS = 65536;
constexpr int SECONDS_TO_HANG_UP = 5;
/// A form's body must be whole this long after its head, or it is answered 408 and hung up on: a sender
/// that trickles cannot hold a connection.
constexpr double SECONDS_FOR_A_BODY = 5;
/// The socket library keeps a wait of its own on a body, of about the same length, after which it hangs
/// up without a word. While the listener's own wait runs, the library's is put off by this much, so that
/// the sender always hears why.
constexpr int LIBRARY_BODY_SECONDS = int(SECONDS_FOR_A_BODY) + SECONDS_TO_HANG_UP;
/// The most that a request's head may take, its fields and what the library keeps of each together.
constexpr unsigned short HEAD_ROOM_BYTES = 4096;
/// What is read and dropped of a head too large, at most, before it is answered: 1 MB.
constexpr int UNREAD_HEAD_READS = 256;
constexpr std::string_view HEAD_TOO_LARGE = R"({"error":"the request's head is too large"})";
/// Hang-ups are gathered this many at a time.
constexpr int HANG_UPS_READ_AT_ONCE = 256;
/// The pace at which connections whose peers hung up together are closed. Each costs about as much as
/// relaying a hundred messages.
constexpr double HANG_UPS_A_SECOND = 2000;

std::string Header(lws* connection, lws_token_indexes name) {
    std::string value(lws_hdr_total_length(connection, name) + 1, '\0');
    const int length = lws_hdr_copy(connection, value.data(), static_cast<int>(value.size()), name);
    value.resize(std::max(length, 0));
    return value;
}

std::string CustomHeader(lws* connection, const char* name) {
    const int nameLength = static_cast<int>(std::strlen(name));
    const int length = lws_hdr_custom_length(connection, name, nameLength);
    if (length <= 0) return {};
    std::string value(length + 1, '\0');
    const int copied = lws_hdr_custom_copy(connection, value.data(), length + 1, name, nameLength);
    value.resize(std::max(copied, 0));
    return value;
}

/// A length is one or more digits, and no more than a form could ever be.
bool IsLength(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }) &&
           base::ParseInt64(text).has_value();
}

/// What the peer has sent on the connection and what it has been sent, by the kernel's count.
std::optional<tcp_info> TrafficOf(int socket) {
    tcp_info traffic = {};
    socklen_t size = sizeof traffic;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &traffic, &size) != 0) return std::nullopt;
    return traffic;
}

rlimit DescriptorLimit() {
    rlimit limit = {};
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit;
}

}  // namespace

void RaiseDescriptorLimit() {
    rlimit limit = DescriptorLimit();
    limit.rlim_cur = std::min(limit.rlim_max, MAX_DESCRIPTORS);
    setrlimit(RLIMIT_NOFILE, &limit);
}

struct Listener::Port {
    /// Each connection's own, which the library hands back with every callback of that connection.
    struct Peer {
        ConnectionId id;
        lws* connection;
        transport::Stream stream{MAX_MESSAGE_BYTES, transport::Stream::End::Server};
        bool closing = false;
        /// Listed in `unflushed`.
        bool hasQueued = false;
        /// By the server: see Listener::Pause.
        bool isPaused = false;
        /// Its peer has hung up, and it waits in `hangingUp` to be read to its end and closed.
        bool isHeldBack = false;
        /// A message that the handler passed over as it began: its first read, and its bytes so far.
        std::optional<std::pair<std::string, size_t>> cut;
    };

    /// Gives each connection a place that none of those open has, and an id that no connection has had.
    class Ids {
    public:
        ConnectionId Next() {
            size_t slot = places;
            if (unused.empty()) {
                ++places;
            } else {
                slot = unused.back();
                unused.pop_back();
            }
            return ++opened << CONNECTION_SLOT_BITS | slot;
        }
        void Free(ConnectionId id) { unused.push_back(SlotOf(id)); }

    private:
        std::vector<size_t> unused;
        size_t places = 0;
        uint64_t opened = 0;
    };

    /// Handlers may throw and may send, so they run after the library has returned.
    struct Happening {
        enum { Opened, Message, Cut, Closed } kind;
        ConnectionId id;
        std::string message;
        /// Of a message: until its Closed is dispatched, which comes after all that it said.
        const Peer* from = nullptr;
        /// Of a cut message, all that it was.
        size_t bytes = 0;
    };

    struct WebCall {
        HttpRequest request;
        std::optional<HttpResponse> response;
        size_t bodyBytes = 0;
        /// For a body sent in chunks.
        std::optional<ChunkedBody> chunks;
        /// While its body is awaited (Clock::SteadySeconds).
        std::optional<double> bodyDue;
        bool isAnswered = false;
        /// The library has told of the body's end.
        bool isBodyComplete = false;
    };

    explicit Port(Handler& handler) : handler(handler) {}
    ~Port() { close(hangUps); }

    static int Callback(lws* connection, lws_callback_reasons reason, void*, void* data, size_t size) {
        Port* port = transport::OwnerOf<Port>(connection);
        return !port || port->Handle(connection, reason, data, size) ? 0 : -1;
    }

    /// False hangs up.
    bool Handle(lws* connection, lws_callback_reasons reason, void* data, size_t size) {
        switch (reason) {
            case LWS_CALLBACK_ESTABLISHED:
                readingHeads.erase(connection);
                Open(connection);
                return true;
            case LWS_CALLBACK_RECEIVE: return Receive(connection, data, size);
            case LWS_CALLBACK_SERVER_WRITEABLE: return Flush(connection);
            case LWS_CALLBACK_CLOSED:
                closeBegan = options.clock->SteadySeconds();
                Forget(connection);
                return true;
            case LWS_CALLBACK_HTTP: BeginWebCall(connection, static_cast<const char*>(data)); return true;
            case LWS_CALLBACK_SERVER_NEW_CLIENT_INSTANTIATED:
                if (!address.secure) readingHeads.insert(connection);
                return true;
            // The head has been read, as a request or as the opening of a WebSocket.
            case LWS_CALLBACK_FILTER_HTTP_CONNECTION:
            case LWS_CALLBACK_FILTER_PROTOCOL_CONNECTION:
            case LWS_CALLBACK_CLOSED_HTTP: readingHeads.erase(connection); return true;
            case LWS_CALLBACK_HTTP_BODY: return AppendBody(connection, static_cast<const char*>(data), size);
            case LWS_CALLBACK_HTTP_BODY_COMPLETION: return CompleteBody(connection);
            case LWS_CALLBACK_HTTP_WRITEABLE: return WriteResponse(connection);
            case LWS_CALLBACK_WSI_DESTROY:
                // Most of a close's cost lies between the two: the library's walk through its table of
                // connections, and the kernel's teardown.
                if (closeBegan)
                    closingSeconds += options.clock->SteadySeconds() - *std::exchange(closeBegan, {});
                webCalls.erase(connection);
                readingHeads.erase(connection);
                return true;
            default: return true;
        }
    }

    void Open(lws* connection) {
        const ConnectionId id = ids.Next();
        Peer& peer = peers.Emplace(id, Peer{id, connection});
        // Found again without a search, which with many connections costs a miss of the cache or two.
        lws_set_opaque_user_data(connection, &peer);
        transport::WatchForDeadPeer(connection);
        // Edge-triggered, and for the hang-up alone: what it sends is the library's to read. The kernel
        // forgets the entry when the connection's descriptor is closed.
        epoll_event watch{.events = EPOLLRDHUP | EPOLLET, .data = {.u64 = id}};
        epoll_ctl(hangUps, EPOLL_CTL_ADD, lws_get_socket_fd(connection), &watch);
        happenings.push_back({Happening::Opened, id, {}});
    }

    /// Closing a connection costs the library a walk through all the others, so when many peers hang up
    /// together they are closed a few at a time, at a pace that leaves the thread room to serve those who
    /// stay. The rest are read no further until their turn comes, oldest first; what they sent before
    /// leaving is still handled, in order, before they are closed.
    void HoldBackHangUps() {
        epoll_event events[HANG_UPS_READ_AT_ONCE];
        for (int count = HANG_UPS_READ_AT_ONCE; count == HANG_UPS_READ_AT_ONCE;) {
            count = epoll_wait(hangUps, events, HANG_UPS_READ_AT_ONCE, 0);
            for (int each = 0; each < count; ++each) {
                // Copied out: the kernel packs its events, so a reference to the id inside one would be
                // misaligned.
                const ConnectionId id = events[each].data.u64;
                Peer* const peer = peers.Find(id);
                if (!peer || !peer->connection || peer->isHeldBack) continue;
                peer->isHeldBack = true;
                lws_rx_flow_control(peer->connection, 0);
                hangingUp.push_back(id);
            }
        }
        const double now = options.clock->SteadySeconds();
        const double elapsed = std::max(now - std::exchange(hangUpsCounted, now), 0.0);
        // A clock that stands still, as a simulated one may, lets one through each turn.
        hangUpsDue = std::min(hangUpsDue + elapsed * HANG_UPS_A_SECOND, double(HANG_UPS_AT_ONCE));
        if (elapsed == 0) hangUpsDue = std::max(hangUpsDue, 1.0);
        for (; hangUpsDue >= 1 && !hangingUp.empty(); hangingUp.pop_front()) {
            Peer* const peer = peers.Find(hangingUp.front());
            if (!peer || !peer->connection) continue;
            peer->isHeldBack = false;
            if (!peer->isPaused) lws_rx_flow_control(peer->connection, 1);
            --hangUpsDue;
        }
    }

    static Peer* PeerOf(lws* connection) { return static_cast<Peer*>(lws_get_opaque_user_data(connection)); }

    bool Receive(lws* connection, const void* data, size_t size) {
        Peer* peer = PeerOf(connection);
        if (!peer) return false;
        const std::string_view piece(static_cast<const char*>(data), size);
        const size_t rest = lws_remaining_packet_payload(connection);
        const bool isLast = lws_is_final_fragment(connection) && rest == 0;
        if (!peer->cut && !peer->stream.IsReading() && !isLast && !handler.TakesWhole(peer->id, piece))
            peer->cut.emplace(piece, 0);
        if (!peer->cut) {
            if (!peer->stream.Append(data, size, rest)) return false;
            if (auto message = peer->stream.TakeIfWhole(connection)) {
                happenings.push_back({Happening::Message, peer->id, std::move(*message), peer});
            }
            return true;
        }
        auto& [start, bytes] = *peer->cut;
        bytes += size;
        if (bytes > MAX_MESSAGE_BYTES) return false;
        if (isLast) {
            happenings.push_back({Happening::Cut, peer->id, std::move(start), peer, bytes});
            peer->cut.reset();
        }
        return true;
    }

    bool Flush(lws* connection) {
        Peer* peer = PeerOf(connection);
        return peer && peer->stream.Flush(connection) && !(peer->closing && peer->stream.Backlog() == 0);
    }

    void Forget(lws* connection) {
        Peer* peer = PeerOf(connection);
        if (!peer) return;
        lws_set_opaque_user_data(connection, nullptr);
        // What it said before it left is still to be handled, so it keeps its entry until then.
        peer->connection = nullptr;
        happenings.push_back({Happening::Closed, peer->id, {}});
    }

    void BeginWebCall(lws* connection, const char* path) {
        constexpr std::string_view SCHEME = "Bearer ";
        const std::string authorization = Header(connection, WSI_TOKEN_HTTP_AUTHORIZATION);
        HttpRequest request{.isPost = lws_hdr_total_length(connection, WSI_TOKEN_POST_URI) > 0, .path = path};
        if (authorization.starts_with(SCHEME))
            request.credentials.bearer = authorization.substr(SCHEME.size());
        request.credentials.deviceId = CustomHeader(connection, DEVICE_ID_HEADER);
        request.credentials.deviceSecret = CustomHeader(connection, DEVICE_SECRET_HEADER);
        WebCall& call = webCalls[connection] = {request, std::nullopt};

        const std::string length = Header(connection, WSI_TOKEN_HTTP_CONTENT_LENGTH);
        const std::string coding = base::ToLower(Header(connection, WSI_TOKEN_HTTP_TRANSFER_ENCODING));
        // The library reads "+3" as three and waits for the body of "-1" or of twenty nines, which is no
        // length at all.
        if (!length.empty() && !IsLength(length))
            return Refuse(connection, HTTP_BAD_REQUEST, "malformed length");
        if (request.isPost && !coding.empty()) {
            // Only chunks can be read: any other coding leaves the body's end unknown.
            if (coding != "chunked")
                return Refuse(connection, HTTP_LENGTH_REQUIRED, "send the form's length");
            call.chunks.emplace();
        } else if (!request.isPost || length.empty() || length == "0") {
            return AnswerWebCall(connection);
        }
        call.bodyDue = options.clock->SteadySeconds() + SECONDS_FOR_A_BODY;
        waitingForBodies = true;
    }

    bool AppendBody(lws* connection, const char* data, size_t size) {
        WebCall& call = webCalls[connection];
        if (call.isAnswered) return true;
        call.bodyBytes += size;
        if (call.bodyBytes > MAX_REFUSED_FORM_BYTES) return false;
        std::string& body = call.request.body;
        auto progress = ChunkedBody::Progress::Reading;
        if (call.chunks) {
            progress = call.chunks->Read({data, size}, body);
        } else {
            body.append(data, size);
        }
        if (body.size() > MAX_FORM_BYTES) call.request.isTooLarge = true;
        if (call.request.isTooLarge) body.clear();
        if (progress == ChunkedBody::Progress::Malformed)
            Refuse(connection, HTTP_BAD_REQUEST, "malformed chunks");
        if (progress == ChunkedBody::Progress::Whole) AnswerWebCall(connection);
        return true;
    }

    /// False hangs up. The library tells of a body's end once, but for a request that came close behind
    /// another on the same connection it tells of it again and again, without end, and never lets the answer
    /// be written: such a connection is hung up on.
    bool CompleteBody(lws* connection) {
        if (std::exchange(webCalls[connection].isBodyComplete, true)) return false;
        AnswerWebCall(connection);
        return true;
    }

    void AnswerWebCall(lws* connection) {
        WebCall& call = webCalls[connection];
        if (std::exchange(call.isAnswered, true)) return;
        call.bodyDue.reset();
        call.response = handler.OnHttp(call.request);
        lws_callback_on_writable(connection);
    }

    /// Answers at once, whatever more the sender has to say, and hangs up.
    void Refuse(lws* connection, int status, std::string_view why) {
        WebCall& call = webCalls[connection];
        if (std::exchange(call.isAnswered, true)) return;
        call.bodyDue.reset();
        call.response = HttpResponse{status, fmt::format(R"({{"error":"{}"}})", why)};
        lws_callback_on_writable(connection);
    }

    void AnswerStalledBodies() {
        if (!std::exchange(waitingForBodies, false)) return;
        const double now = options.clock->SteadySeconds();
        for (auto& [connection, call] : webCalls) {
            if (!call.bodyDue) continue;
            if (now >= *call.bodyDue) {
                Refuse(connection, HTTP_TIMED_OUT, "the form did not arrive in time");
            } else {
                // The library starts its wait again after each read.
                lws_set_timeout(connection, PENDING_TIMEOUT_HTTP_CONTENT, LIBRARY_BODY_SECONDS);
                waitingForBodies = true;
            }
        }
    }

    /// False hangs up, as it always does once the answer is written: a connection carries one request. The
    /// library's reading of a request sent behind another before its answer loops without end or reads
    /// memory that it has freed, so nothing more that a sender says is read.
    bool WriteResponse(lws* connection) {
        WebCall& call = webCalls[connection];
        const std::optional<HttpResponse> response = std::exchange(call.response, {});
        if (!response) return true;
        unsigned char head[LWS_PRE + MAX_RESPONSE_HEAD_BYTES];
        unsigned char* const start = head + LWS_PRE;
        unsigned char* cursor = start;
        std::string body = transport::WithHeadroom(response->body);
        constexpr std::string_view CLOSE = "close";
        const auto* closeToken = reinterpret_cast<const unsigned char*>(CLOSE.data());
        const bool isHeadReady =
            lws_add_http_common_headers(connection, response->status, response->contentType.c_str(),
                                        response->body.size(), &cursor, std::end(head)) == 0 &&
            lws_add_http_header_by_token(connection, WSI_TOKEN_CONNECTION, closeToken, int(CLOSE.size()),
                                         &cursor, std::end(head)) == 0 &&
            lws_finalize_write_http_header(connection, start, &cursor, std::end(head)) == 0;
        if (isHeadReady) transport::Write(connection, body, LWS_WRITE_HTTP_FINAL);
        return false;
    }

    /// Past the bound on what waits for all connections together, the peers with the most waiting are
    /// hung up on at once: a graceful close would wait for them to read it.
    void HangUpOnTheSlowest() {
        size_t total = 0;
        std::vector<std::pair<size_t, ConnectionId>> slowest;
        std::erase_if(slow, [&](ConnectionId id) {
            const Peer* const peer = peers.Find(id);
            if (!peer || !peer->connection || peer->closing) return true;
            const size_t unsent = peer->stream.Unsent(peer->connection);
            total += unsent;
            if (unsent > 0) slowest.emplace_back(unsent, id);
            return unsent == 0;
        });
        if (total <= options.mostUnsentBytes) return;
        std::ranges::sort(slowest, std::greater{});
        for (const auto& [unsent, id] : slowest) {
            if (total <= options.mostUnsentBytes) break;
            Peer& peer = *peers.Find(id);
            base::LogWarning("Hanging up on connection {}: {} bytes wait for it", id, unsent);
            peer.closing = true;
            lws_set_timeout(peer.connection, PENDING_TIMEOUT_USER_OK, LWS_TO_KILL_ASYNC);
            slow.erase(id);
            total -= unsent;
        }
    }

    /// The library gives up on a head that overflows its room and hangs up without a word, so the listener
    /// looks ahead of it, before it reads: a head that has grown past the room is answered 431 and hung up
    /// on. Only a plain connection can be answered from outside the library.
    void AnswerHeadsTooLarge() {
        for (auto each = readingHeads.begin(); each != readingHeads.end();) {
            lws* const connection = *each;
            const int socket = lws_get_socket_fd(connection);
            std::optional<tcp_info> traffic = socket >= 0 ? TrafficOf(socket) : std::nullopt;
            // Most heads are whole in their first read, long before this.
            if (!traffic || traffic->tcpi_bytes_received <= HEAD_ROOM_BYTES) {
                ++each;
                continue;
            }
            int unread = 0;
            ioctl(socket, FIONREAD, &unread);
            // What the library has read already is part of the head; a body may follow its end.
            const size_t readAlready = traffic->tcpi_bytes_received - size_t(std::max(unread, 0));
            char ahead[HEAD_ROOM_BYTES + 4];
            const ssize_t peeked = readAlready <= HEAD_ROOM_BYTES
                                       ? recv(socket, ahead, HEAD_ROOM_BYTES + 4 - readAlready, MSG_PEEK)
                                       : 0;
            const std::string_view seen(ahead, size_t(std::max<ssize_t>(peeked, 0)));
            if (seen.find("\r\n\r\n") != std::string_view::npos) {
                ++each;
                continue;
            }
            const std::string answer = fmt::format(
                "HTTP/1.1 {} Request Header Fields Too Large\r\nContent-Type: application/json\r\n"
                "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                int(HTTP_HEAD_TOO_LARGE), HEAD_TOO_LARGE.size(), HEAD_TOO_LARGE);
            // What is left unread would make the close a reset, which throws away the answer on its way.
            char dropped[4096];
            for (int reads = 0; reads < UNREAD_HEAD_READS; ++reads) {
                if (recv(socket, dropped, sizeof dropped, MSG_DONTWAIT) <= 0) break;
            }
            // Small enough for any socket to take at once; a peer that has gone is no matter.
            send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            shutdown(socket, SHUT_WR);
            lws_set_timeout(connection, PENDING_TIMEOUT_USER_OK, LWS_TO_KILL_ASYNC);
            each = readingHeads.erase(each);
        }
    }

    void Dispatch() {
        // Swapped rather than taken, so that neither list grows afresh each turn. Handlers add none.
        dispatching.clear();
        dispatching.swap(happenings);
        for (const Happening& happening : dispatching) {
            switch (happening.kind) {
                case Happening::Opened: handler.OnOpened(happening.id); break;
                case Happening::Message:
                    if (!happening.from->closing) handler.OnMessage(happening.id, happening.message);
                    break;
                case Happening::Cut:
                    if (!happening.from->closing)
                        handler.OnCutMessage(happening.id, happening.message, happening.bytes);
                    break;
                case Happening::Closed: {
                    const double began = options.clock->SteadySeconds();
                    peers.Erase(happening.id);
                    ids.Free(happening.id);
                    handler.OnClosed(happening.id);
                    closingSeconds += options.clock->SteadySeconds() - began;
                    break;
                }
            }
        }
        dispatching.clear();
    }

    static void OnWaitEnded(struct ev_loop*, ev_check* watcher, int) {
        Port* port = static_cast<Port*>(watcher->data);
        port->waitEnded = port->options.clock->SteadySeconds();
        port->HoldBackHangUps();
        port->AnswerHeadsTooLarge();
    }

    Handler& handler;
    Url address;
    ListenOptions options;
    Ids ids;
    ConnectionTable<Peer> peers;
    std::unordered_map<lws*, WebCall> webCalls;
    /// Plain connections whose head the library is still reading.
    std::unordered_set<lws*> readingHeads;
    /// Some web call's body is still to come.
    bool waitingForBodies = false;
    std::vector<Happening> happenings, dispatching;
    /// Those that have been sent something since the last Flush.
    std::vector<ConnectionId> unflushed;
    /// Those that had something still to be sent after a Flush.
    std::unordered_set<ConnectionId> slow;
    /// Tells of the connections whose peers have hung up.
    int hangUps = epoll_create1(EPOLL_CLOEXEC);
    /// Held back, oldest first.
    std::deque<ConnectionId> hangingUp;
    /// How many of them may be closed now, and when that was last reckoned (Clock::SteadySeconds).
    double hangUpsDue = HANG_UPS_AT_ONCE, hangUpsCounted = 0;
    /// The library's own loop polls every connection on every turn.
    std::unique_ptr<struct ev_loop, decltype(&ev_loop_destroy)> loop{ev_loop_new(EVFLAG_NOENV),
                                                                     ev_loop_destroy};
    /// Runs first after each wait, before the library reads anything.
    ev_check waitWatcher;
    double waitEnded = 0;
    /// See Listener::ClosingSeconds. A close under way began then.
    double closingSeconds = 0;
    std::optional<double> closeBegan;
    transport::Protocols protocols{Callback};
    /// Last, because destroying it calls back into the members above.
    transport::Context context{nullptr, nullptr};
};

Listener::Listener(const ListenOptions& listenOptions, Handler& handler)
    : port(std::make_unique<Port>(handler)) {
    // The library keeps pointers into these texts.
    const ListenOptions& options = port->options = listenOptions;
    port->waitEnded = options.clock->SteadySeconds();
    port->address = {.secure = !options.certificateFile.empty(), .host = options.host, .port = options.port};

    auto settings = transport::ContextSettings(port->protocols, port.get(), port->address.secure);
    settings.options |= LWS_SERVER_OPTION_EXPLICIT_VHOSTS | LWS_SERVER_OPTION_FAIL_UPON_UNABLE_TO_BIND;
    if (options.host.find(':') == std::string::npos) settings.options |= LWS_SERVER_OPTION_DISABLE_IPV6;
    void* loops[] = {port->loop.get()};
    settings.options |= LWS_SERVER_OPTION_LIBEV;
    settings.foreign_loops = loops;
    settings.iface = options.host.c_str();
    settings.port = options.port;
    settings.max_http_header_data = HEAD_ROOM_BYTES;
    if (DescriptorLimit().rlim_cur > MAX_DESCRIPTORS) settings.fd_limit_per_thread = MAX_DESCRIPTORS;
    if (port->address.secure) {
        settings.ssl_cert_filepath = options.certificateFile.c_str();
        settings.ssl_private_key_filepath = options.keyFile.c_str();
    }

    port->context = transport::Context(lws_create_context(&settings), lws_context_destroy);
    lws_vhost* host = port->context ? lws_create_vhost(port->context.get(), &settings) : nullptr;
    if (!host || lws_get_vhost_listen_port(host) <= 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}{}", port->address.Authority(),
                                             port->address.secure ? " with that certificate and key" : ""));
    }
    port->address.port = lws_get_vhost_listen_port(host);

    ev_check_init(&port->waitWatcher, &Port::OnWaitEnded);
    port->waitWatcher.data = port.get();
    ev_set_priority(&port->waitWatcher, EV_MAXPRI);
    ev_check_start(port->loop.get(), &port->waitWatcher);
    ev_unref(port->loop.get());
}

Listener::~Listener() {
    ev_ref(port->loop.get());
    ev_check_stop(port->loop.get(), &port->waitWatcher);
}

Url Listener::Address() const {
    return port->address;
}

void Listener::Serve(std::chrono::milliseconds patience) {
    Flush();
    struct ev_loop* const loop = port->loop.get();
    ev_timer alarm;
    const auto wake = [](struct ev_loop*, ev_timer*, int) {};
    ev_timer_init(&alarm, wake, std::chrono::duration<double>(patience).count(), 0);
    ev_timer_start(loop, &alarm);
    ev_run(loop, patience.count() > 0 ? EVRUN_ONCE : EVRUN_NOWAIT);
    ev_timer_stop(loop, &alarm);
    // A close begins and ends inside one call into the library, never across turns.
    port->closeBegan.reset();
    port->AnswerStalledBodies();
    port->Dispatch();
}

void Listener::Send(ConnectionId id, std::string_view message) {
    Port::Peer* const peer = port->peers.Find(id);
    if (!peer || !peer->connection || peer->closing) return;
    peer->stream.Queue(message);
    if (!std::exchange(peer->hasQueued, true)) port->unflushed.push_back(id);
}

void Listener::Flush() {
    for (const ConnectionId id : std::exchange(port->unflushed, {})) {
        Port::Peer* const found = port->peers.Find(id);
        if (!found) continue;
        Port::Peer& peer = *found;
        peer.hasQueued = false;
        if (!peer.connection || peer.closing) continue;
        // At once: to be told that it may write would take another poll of every connection.
        if (!peer.stream.Flush(peer.connection) || peer.stream.Backlog() > MAX_BACKLOG_BYTES) {
            Close(id);
        } else if (peer.stream.Unsent(peer.connection) > 0) {
            port->slow.insert(id);
        }
    }
    port->HangUpOnTheSlowest();
}

void Listener::Pause(ConnectionId id, bool isPaused) {
    Port::Peer* const peer = port->peers.Find(id);
    if (!peer || !peer->connection) return;
    peer->isPaused = isPaused;
    if (!peer->isHeldBack) lws_rx_flow_control(peer->connection, isPaused ? 0 : 1);
}

double Listener::WaitEnded() const {
    return port->waitEnded;
}

double Listener::ClosingSeconds() const {
    return port->closingSeconds;
}

void Listener::Close(ConnectionId id) {
    Port::Peer* const peer = port->peers.Find(id);
    if (!peer || std::exchange(peer->closing, true)) return;
    if (lws* connection = peer->connection) {
        lws_callback_on_writable(connection);
        lws_set_timeout(connection, PENDING_TIMEOUT_USER_OK, SECONDS_TO_HANG_UP);
    }
}

}  // namespace wire

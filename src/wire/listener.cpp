#include "wire/listener.h"

#include <ev.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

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

std::string Header(lws* connection, lws_token_indexes name) {
    std::string value(lws_hdr_total_length(connection, name) + 1, '\0');
    const int length = lws_hdr_copy(connection, value.data(), static_cast<int>(value.size()), name);
    value.resize(std::max(length, 0));
    return value;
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
    struct Peer {
        lws* connection;
        transport::Stream stream{MAX_MESSAGE_BYTES, transport::Stream::End::Server};
        bool closing = false;
        /// Listed in `unflushed`.
        bool hasQueued = false;
    };

    /// Handlers may throw and may send, so they run after the library has returned.
    struct Happening {
        enum { Opened, Message, Closed } kind;
        ConnectionId id;
        std::string message;
    };

    struct WebCall {
        HttpRequest request;
        std::optional<HttpResponse> response;
        size_t bodyBytes = 0;
    };

    explicit Port(Handler& handler) : handler(handler) {}

    static int Callback(lws* connection, lws_callback_reasons reason, void*, void* data, size_t size) {
        Port* port = transport::OwnerOf<Port>(connection);
        return !port || port->Handle(connection, reason, data, size) ? 0 : -1;
    }

    /// False hangs up.
    bool Handle(lws* connection, lws_callback_reasons reason, void* data, size_t size) {
        switch (reason) {
            case LWS_CALLBACK_ESTABLISHED: Open(connection); return true;
            case LWS_CALLBACK_RECEIVE: return Receive(connection, data, size);
            case LWS_CALLBACK_SERVER_WRITEABLE: return Flush(connection);
            case LWS_CALLBACK_CLOSED: Forget(connection); return true;
            case LWS_CALLBACK_HTTP: BeginWebCall(connection, static_cast<const char*>(data)); return true;
            case LWS_CALLBACK_HTTP_BODY: return AppendBody(connection, static_cast<const char*>(data), size);
            case LWS_CALLBACK_HTTP_BODY_COMPLETION: AnswerWebCall(connection); return true;
            case LWS_CALLBACK_HTTP_WRITEABLE: return WriteResponse(connection);
            case LWS_CALLBACK_WSI_DESTROY: webCalls.erase(connection); return true;
            default: return true;
        }
    }

    void Open(lws* connection) {
        const ConnectionId id = ++lastId;
        ids[connection] = id;
        peers.emplace(id, Peer{connection});
        transport::WatchForDeadPeer(connection);
        happenings.push_back({Happening::Opened, id, {}});
    }

    bool Receive(lws* connection, const void* data, size_t size) {
        const auto id = ids.find(connection);
        if (id == ids.end()) return false;
        transport::Stream& stream = peers.at(id->second).stream;
        if (!stream.Append(data, size)) return false;
        if (auto message = stream.TakeIfWhole(connection)) {
            happenings.push_back({Happening::Message, id->second, std::move(*message)});
        }
        return true;
    }

    bool Flush(lws* connection) {
        const auto id = ids.find(connection);
        if (id == ids.end()) return false;
        Peer& peer = peers.at(id->second);
        return peer.stream.Flush(connection) && !(peer.closing && peer.stream.Backlog() == 0);
    }

    void Forget(lws* connection) {
        const auto id = ids.extract(connection);
        if (!id) return;
        // What it said before it left is still to be handled, so it keeps its entry until then.
        peers.at(id.mapped()).connection = nullptr;
        happenings.push_back({Happening::Closed, id.mapped(), {}});
    }

    void BeginWebCall(lws* connection, const char* path) {
        constexpr std::string_view SCHEME = "Bearer ";
        const std::string authorization = Header(connection, WSI_TOKEN_HTTP_AUTHORIZATION);
        HttpRequest request{.isPost = lws_hdr_total_length(connection, WSI_TOKEN_POST_URI) > 0, .path = path};
        if (authorization.starts_with(SCHEME)) request.bearer = authorization.substr(SCHEME.size());
        webCalls[connection] = {request, std::nullopt};

        const std::string length = Header(connection, WSI_TOKEN_HTTP_CONTENT_LENGTH);
        if (!request.isPost || length.empty() || length == "0") AnswerWebCall(connection);
    }

    bool AppendBody(lws* connection, const char* data, size_t size) {
        WebCall& call = webCalls[connection];
        call.bodyBytes += size;
        if (call.bodyBytes > MAX_FORM_BYTES && !std::exchange(call.request.isTooLarge, true)) {
            call.request.body = {};
        }
        if (!call.request.isTooLarge && size > 0) call.request.body.append(data, size);
        return call.bodyBytes <= MAX_REFUSED_FORM_BYTES;
    }

    void AnswerWebCall(lws* connection) {
        WebCall& call = webCalls[connection];
        if (!call.response) call.response = handler.OnHttp(call.request);
        lws_callback_on_writable(connection);
    }

    bool WriteResponse(lws* connection) {
        const std::optional<HttpResponse> response = std::exchange(webCalls[connection].response, {});
        if (!response) return true;
        unsigned char head[LWS_PRE + MAX_RESPONSE_HEAD_BYTES];
        unsigned char* const start = head + LWS_PRE;
        unsigned char* cursor = start;
        std::string body = transport::WithHeadroom(response->body);
        return lws_add_http_common_headers(connection, response->status, response->contentType.c_str(),
                                           response->body.size(), &cursor, std::end(head)) == 0 &&
               lws_finalize_write_http_header(connection, start, &cursor, std::end(head)) == 0 &&
               transport::Write(connection, body, LWS_WRITE_HTTP_FINAL) &&
               lws_http_transaction_completed(connection) == 0;
    }

    void Dispatch() {
        // Swapped rather than taken, so that neither list grows afresh each turn. Handlers add none.
        dispatching.clear();
        dispatching.swap(happenings);
        for (const Happening& happening : dispatching) {
            switch (happening.kind) {
                case Happening::Opened: handler.OnOpened(happening.id); break;
                case Happening::Message:
                    if (!peers.at(happening.id).closing) handler.OnMessage(happening.id, happening.message);
                    break;
                case Happening::Closed:
                    peers.erase(happening.id);
                    handler.OnClosed(happening.id);
                    break;
            }
        }
        dispatching.clear();
    }

    static void OnWaitEnded(struct ev_loop*, ev_check* watcher, int) {
        static_cast<Port*>(watcher->data)->waitEnded = std::chrono::steady_clock::now();
    }

    Handler& handler;
    Url address;
    ListenOptions options;
    ConnectionId lastId = 0;
    std::unordered_map<lws*, ConnectionId> ids;
    std::unordered_map<ConnectionId, Peer> peers;
    std::unordered_map<lws*, WebCall> webCalls;
    std::vector<Happening> happenings, dispatching;
    /// Those that have been sent something since the last Flush.
    std::vector<ConnectionId> unflushed;
    /// The library's own loop polls every connection on every turn.
    std::unique_ptr<struct ev_loop, decltype(&ev_loop_destroy)> loop{ev_loop_new(EVFLAG_NOENV),
                                                                     ev_loop_destroy};
    /// Runs first after each wait, before the library reads anything.
    ev_check waitWatcher;
    std::chrono::steady_clock::time_point waitEnded = std::chrono::steady_clock::now();
    transport::Protocols protocols{Callback};
    /// Last, because destroying it calls back into the members above.
    transport::Context context{nullptr, nullptr};
};

Listener::Listener(const ListenOptions& listenOptions, Handler& handler)
    : port(std::make_unique<Port>(handler)) {
    // The library keeps pointers into these texts.
    const ListenOptions& options = port->options = listenOptions;
    port->address = {.secure = !options.certificateFile.empty(), .host = options.host, .port = options.port};

    auto settings = transport::ContextSettings(port->protocols, port.get(), port->address.secure);
    settings.options |= LWS_SERVER_OPTION_EXPLICIT_VHOSTS | LWS_SERVER_OPTION_FAIL_UPON_UNABLE_TO_BIND;
    if (options.host.find(':') == std::string::npos) settings.options |= LWS_SERVER_OPTION_DISABLE_IPV6;
    void* loops[] = {port->loop.get()};
    settings.options |= LWS_SERVER_OPTION_LIBEV;
    settings.foreign_loops = loops;
    settings.iface = options.host.c_str();
    settings.port = options.port;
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
    port->Dispatch();
}

void Listener::Send(ConnectionId id, std::string_view message) {
    const auto found = port->peers.find(id);
    if (found == port->peers.end() || !found->second.connection || found->second.closing) return;
    Port::Peer& peer = found->second;
    peer.stream.Queue(message);
    if (!std::exchange(peer.hasQueued, true)) port->unflushed.push_back(id);
}

void Listener::Flush() {
    for (const ConnectionId id : std::exchange(port->unflushed, {})) {
        const auto found = port->peers.find(id);
        if (found == port->peers.end()) continue;
        Port::Peer& peer = found->second;
        peer.hasQueued = false;
        if (!peer.connection || peer.closing) continue;
        // At once: to be told that it may write would take another poll of every connection.
        if (!peer.stream.Flush(peer.connection) || peer.stream.Backlog() > MAX_BACKLOG_BYTES) Close(id);
    }
}

void Listener::Pause(ConnectionId id, bool isPaused) {
    const auto found = port->peers.find(id);
    if (found != port->peers.end() && found->second.connection) {
        lws_rx_flow_control(found->second.connection, isPaused ? 0 : 1);
    }
}

std::chrono::steady_clock::time_point Listener::WaitEnded() const {
    return port->waitEnded;
}

void Listener::Close(ConnectionId id) {
    const auto found = port->peers.find(id);
    if (found == port->peers.end() || std::exchange(found->second.closing, true)) return;
    if (lws* connection = found->second.connection) {
        lws_callback_on_writable(connection);
        lws_set_timeout(connection, PENDING_TIMEOUT_USER_OK, SECONDS_TO_HANG_UP);
    }
}

}  // namespace wire

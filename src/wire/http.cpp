/*
 * Carries out one HTTP request on a libwebsockets context of its own. The constructor prepares the
 * request and dials; after that, each Poll gives the library one turn, in which it calls back into
 * Exchange to add headers, send the form and collect the answer. The exchange ends when `result`
 * is set, whether by a complete answer or by Fail, and the first to set it wins. A failure has the
 * status HTTP_UNANSWERED and its reason as the body.
 */
#include "wire/http.h"

#include <vector>

#include "wire/transport.h"

namespace wire {

struct HttpFetch::Exchange {
    static int Callback(lws* connection, lws_callback_reasons reason, void*, void* data, size_t size) {
        Exchange* exchange = transport::OwnerOf<Exchange>(connection);
        // The library closes the connection on a result other than 0. A callback that has no
        // Exchange behind it is let through.
        return !exchange || exchange->Handle(connection, reason, data, size) ? 0 : -1;
    }

    /// False hangs up.
    bool Handle(lws* connection, lws_callback_reasons reason, void* data, size_t size) {
        switch (reason) {
            case LWS_CALLBACK_CLIENT_APPEND_HANDSHAKE_HEADER:
                return AddHeaders(connection, static_cast<unsigned char**>(data), size);
            case LWS_CALLBACK_CLIENT_HTTP_WRITEABLE: return WriteBody(connection);
            case LWS_CALLBACK_ESTABLISHED_CLIENT_HTTP:
                received.status = static_cast<int>(lws_http_client_http_response(connection));
                return true;
            case LWS_CALLBACK_RECEIVE_CLIENT_HTTP: return Read(connection);
            case LWS_CALLBACK_RECEIVE_CLIENT_HTTP_READ:
                // The size is the library's reading of the sender's chunk framing, which a long run of digits
                // turns into nonsense: past the limit, not a byte of it is touched.
                if (size > maxBytes - received.body.size()) {
                    Fail("the answer is too large");
                    return false;
                }
                received.body.append(static_cast<const char*>(data), size);
                return !result;
            case LWS_CALLBACK_COMPLETED_CLIENT_HTTP:
                // Only now does the answer become visible to Poll, so a caller never sees a body
                // that is still arriving.
                if (!result) result = std::move(received);
                return true;
            case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
                Fail(data ? static_cast<const char*>(data) : "cannot connect");
                return true;
            // A close after a finished answer changes nothing, because Fail keeps a result that is
            // already there.
            case LWS_CALLBACK_CLOSED_CLIENT_HTTP: Fail("connection closed"); return true;
            default: return true;
        }
    }

    // Each header that is added moves the cursor on, while `end` stays put, so they all share the
    // one buffer. False, when one does not fit, gives up the request.
    bool AddHeaders(lws* connection, unsigned char** cursor, size_t room) {
        unsigned char* end = *cursor + room;
        const auto add = [&](lws_token_indexes header, std::string_view value) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(value.data());
            const int length = static_cast<int>(value.size());
            return lws_add_http_header_by_token(connection, header, bytes, length, cursor, end) == 0;
        };
        // The library expects the colon as part of a custom header's name, which is why the two
        // device constants end in one.
        const auto addNamed = [&](const char* header, std::string_view value) {
            const auto* name = reinterpret_cast<const unsigned char*>(header);
            const auto* bytes = reinterpret_cast<const unsigned char*>(value.data());
            const int length = static_cast<int>(value.size());
            return lws_add_http_header_by_name(connection, name, bytes, length, cursor, end) == 0;
        };
        const WebCredentials& from = credentials;
        if (!from.bearer.empty() && !add(WSI_TOKEN_HTTP_AUTHORIZATION, "Bearer " + from.bearer)) return false;
        if (!from.deviceId.empty() && !(addNamed(DEVICE_ID_HEADER, from.deviceId) &&
                                        addNamed(DEVICE_SECRET_HEADER, from.deviceSecret))) {
            return false;
        }
        if (!body) return true;
        // Tells the library that a body follows the headers, and asks for the writeable callback
        // in which WriteBody sends it. A GET has returned by now.
        lws_client_http_body_pending(connection, 1);
        lws_callback_on_writable(connection);
        return add(WSI_TOKEN_HTTP_CONTENT_TYPE, "application/x-www-form-urlencoded") &&
               add(WSI_TOKEN_HTTP_CONTENT_LENGTH, std::to_string(body->size()));
    }

    bool WriteBody(lws* connection) {
        // The writeable callback can come again; with the body gone, the form is not sent twice.
        if (!body) return true;
        // The library writes its own framing in front of the payload, so the bytes are copied
        // behind some spare room.
        std::string framed = transport::WithHeadroom(*body);
        body.reset();
        // Cleared before the write, since the whole form goes out in this one final piece.
        lws_client_http_body_pending(connection, 0);
        return transport::Write(connection, framed, LWS_WRITE_HTTP_FINAL);
    }

    /// The bytes come back through LWS_CALLBACK_RECEIVE_CLIENT_HTTP_READ, without their chunk framing.
    static bool Read(lws* connection) {
        // The library needs LWS_PRE bytes free ahead of the place it reads to. The buffer need
        // only last for this call, as Handle copies the bytes within it.
        std::vector<char> buffer(LWS_PRE + transport::CHUNK_BYTES);
        char* start = buffer.data() + LWS_PRE;
        int room = transport::CHUNK_BYTES;
        return lws_http_client_read(connection, &start, &room) >= 0;
    }

    // Starts from a fresh response, so a status or part of a body already received is not passed
    // on with the failure.
    void Fail(std::string why) {
        if (!result) result = HttpResponse{.body = std::move(why)};
    }

    WebCredentials credentials;
    // Empty for a GET, and again once the form has been sent.
    std::optional<std::string> body;
    size_t maxBytes = 0;
    HttpResponse received;
    std::optional<HttpResponse> result;
    transport::Protocols protocols{Callback};
    /// Last, because destroying it calls back into the members above.
    transport::Context context{nullptr, nullptr};
};

HttpFetch::HttpFetch(const Url& url, const std::optional<Form>& form, const WebCredentials& credentials,
                     size_t maxBytes)
    : exchange(std::make_unique<Exchange>()) {
    // Everything that the callbacks read is filled in before Dial, which may already call back.
    exchange->credentials = credentials;
    exchange->maxBytes = maxBytes;
    if (form) exchange->body = EncodeForm(*form);
    exchange->context = transport::CreateClientContext(exchange->protocols, exchange.get(), url.secure);
    if (!transport::Dial(exchange->context.get(), url, form ? "POST" : "GET")) {
        // If a callback has given a more exact reason during Dial, that one stays.
        exchange->Fail("cannot connect");
    }
}

// Defined here because unique_ptr needs the whole of Exchange to destroy it.
HttpFetch::~HttpFetch() = default;

const std::optional<HttpResponse>& HttpFetch::Poll() {
    // Nothing moves between polls, so the caller has to keep calling. Once there is a result, the
    // connection gets no more turns.
    if (!exchange->result) lws_service(exchange->context.get(), transport::NO_WAIT);
    return exchange->result;
}

}  // namespace wire

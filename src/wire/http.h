// One HTTP request and its answer, as both ends see them,
// and the client that carries one out without blocking.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "wire/url.h"

namespace wire {

enum HttpStatus {
    HTTP_UNANSWERED = 0,
    HTTP_OK = 200,
    HTTP_BAD_REQUEST = 400,
    HTTP_UNAUTHORIZED = 401,
    HTTP_FORBIDDEN = 403,
    HTTP_NOT_FOUND = 404,
    HTTP_TIMED_OUT = 408,
    HTTP_LENGTH_REQUIRED = 411,
    HTTP_TOO_LARGE = 413,
    HTTP_TOO_MANY_REQUESTS = 429,
    HTTP_HEAD_TOO_LARGE = 431,
    HTTP_SERVER_ERROR = 500,
};

/// Who sends a form: the sign-in's token, and the device that it was opened on, proved by its secret.
struct WebCredentials {
    std::string bearer;
    std::string deviceId;
    std::string deviceSecret;
};

/// The headers that carry the device, beside the bearer's Authorization.
constexpr const char* DEVICE_ID_HEADER = "x-device-id:";
constexpr const char* DEVICE_SECRET_HEADER = "x-device-secret:";

struct HttpRequest {
    bool isPost = false;
    std::string path;
    WebCredentials credentials;
    std::string body;
    /// The body was longer than a form may be, and has been dropped.
    bool isTooLarge = false;
};

struct HttpResponse {
    int status = HTTP_UNANSWERED;
    /// With `HTTP_UNANSWERED`, what went wrong.
    std::string body;
    std::string contentType = "application/json";
};

class HttpFetch {
public:
    /// A form post when `form` is given, else a GET. Redirects are not followed.
    HttpFetch(const Url& url, const std::optional<Form>& form, const WebCredentials& credentials,
              size_t maxBytes);
    ~HttpFetch();

    /// Moves the exchange on. Holds the response once it has ended, for better or worse.
    const std::optional<HttpResponse>& Poll();

private:
    struct Exchange;
    std::unique_ptr<Exchange> exchange;
};

}  // namespace wire

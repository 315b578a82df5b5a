// The one connection to the server: requests and their answers, notices, web calls, and reconnecting.
// Bytes may move at any time, but callbacks run only from Pump, in the order things arrived.
#pragma once

#include <deque>
#include <list>
#include <map>
#include <memory>

#include "base/event.h"
#include "base/task.h"
#include "services/services.h"
#include "wire/http.h"
#include "wire/protocol.h"
#include "wire/socket.h"

namespace services {

/// A task that ends as `source` does, with its value read as a `T`.
template <class T>
base::Task<T> ReadAs(const base::Task<base::Json>& source) {
    base::Promise<T> promise;
    source.Then([promise](const base::Task<base::Json>& answer) {
        if (!answer.Succeeded()) return promise.Fail(answer.Error());
        if constexpr (std::is_same_v<T, base::Nothing>) {
            promise.Complete();
        } else if (auto value = base::FromJson<T>(answer.Result())) {
            promise.Complete(std::move(*value));
        } else {
            promise.Fail("the server's answer cannot be read");
        }
    });
    return promise.GetTask();
}

class ServerLink {
public:
    explicit ServerLink(Services::Options options);

    /// While the connection is down a request waits for it, up to the time-out. One that was already on its
    /// way when the connection broke fails, because nobody knows whether it took effect.
    base::Task<base::Json> Request(std::string_view op, base::Json body = {});
    /// Wants no answer, and is dropped while the connection is down.
    void Tell(std::string_view op, base::Json body = {});

    template <class Message>
    base::Task<base::Json> Request(const Message& message)
        requires base::record::Record<Message>
    {
        return Request(Message::OP, base::ToJson(message));
    }

    template <class Message>
    void Tell(const Message& message)
        requires base::record::Record<Message>
    {
        Tell(Message::OP, base::ToJson(message));
    }

    base::Task<std::string> CallWeb(std::string_view address, const std::optional<wire::Form>& form,
                                    const wire::WebCredentials& credentials = {});

    bool IsUp() const { return up; }
    /// Moves bytes and delivers nothing.
    void Exchange();
    void Pump();
    void Settle();

    /// What is sent from here goes ahead of the requests that have been waiting.
    base::Event<> opened;
    base::Event<> dropped;
    base::Event<const wire::Frame&> noticed;

private:
    struct Pending {
        base::Promise<base::Json> promise;
        double deadline;
        /// Empty once it has been sent.
        std::string unsent;
    };

    struct WebCall {
        base::Promise<std::string> promise;
        double deadline;
        std::unique_ptr<wire::HttpFetch> fetch;
    };

    void Send(std::string_view message);
    bool WebCallsHaveEnded();
    /// Keeps bytes moving until `done`. False when the server takes too long, in real time.
    bool WaitUntil(base::FunctionRef<bool()> done);
    void FollowSocket();
    void Deliver(const wire::Frame& frame);
    void FailRequests(base::FunctionRef<bool(const Pending&)> which, const std::string& error);
    void DeliverWebCalls();
    double Now() const { return options.clock->SteadySeconds(); }

    Services::Options options;
    std::unique_ptr<wire::Socket> socket;
    bool up = false;
    double nextAttempt = 0;

    int64_t lastId = 0;
    std::map<int64_t, Pending> pending;
    std::deque<wire::Frame> inbox;
    std::list<WebCall> webCalls;

    bool unsettled = false;
    int64_t lastAnswered = 0;
    /// Set once waiting has been in vain, so that a silent server costs real time only once.
    bool unresponsive = false;
};

}  // namespace services

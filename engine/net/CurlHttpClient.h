#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

struct HttpLimits {
    std::chrono::milliseconds time{15000};  ///< For one request, from its turn to its last byte.
    std::size_t bodyBytes = 1 << 20;
    std::size_t requests = 16;  ///< Waiting or under way; one more fails at once.
};

/// Plain HTTP through libcurl, a request at a time, on a thread that the first real request starts.
/// Requests that are unanswered when the client goes are dropped.
class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(HttpLimits limits = {});
    ~CurlHttpClient() override;

    void send(HttpRequest request) override;
    void deliverResponses() override;

private:
    class Worker;

    struct Refusal {
        HttpRequest request;
        const char* reason;
    };

    HttpLimits limits_;
    std::vector<Refusal> refused_;
    std::vector<HttpRequest> underWay_;  ///< Oldest first, which is how the worker answers them.
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    std::string tag;
    int code = 0;
    bool succeeded = false;
    std::string error;
    std::string body;
};

struct HttpRequest {
    std::string url;
    std::string tag;
    std::function<void(const HttpResponse&)> onCompleted;
};

/// Asynchronous GET requests. Neither call ever waits for the network.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual void send(HttpRequest request) = 0;

    /// Calls back, on the calling thread, for the requests that have finished.
    virtual void deliverResponses() = 0;
};

/// The running game's client.
HttpClient& httpClient();

}  // namespace engine

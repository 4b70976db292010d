/*
 * Fetches URLs one at a time on a worker thread, while callbacks run on the thread that calls
 * deliverResponses. An accepted request stays in underWay_ and just its URL goes to the worker; a
 * refused one waits in refused_ for the next delivery. Responses carry no identifier: the worker
 * takes URLs from the front of its queue and appends one response for each, so the oldest response
 * belongs to the oldest request. The worker's mutex guards both of its queues.
 */
#include "engine/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr int kPollMilliseconds = 1000;

/// Checked here because curl is forgiving: it would send "http:///collect" to a host named "collect".
bool namesHttpHost(std::string_view url) {
    constexpr std::string_view kScheme = "http://";
    return url.starts_with(kScheme) && url.find_first_not_of("/\\?#:", kScheme.size()) == kScheme.size();
}

struct Body {
    std::size_t limit;
    std::string bytes;

    /// Taking less than is offered makes curl give up.
    static std::size_t append(char* data, std::size_t, std::size_t length, void* self) {
        Body& body = *static_cast<Body*>(self);
        // Returning 0 makes curl end with CURLE_WRITE_ERROR, which fetch reports as an answer that
        // is too long.
        if (body.bytes.size() + length > body.limit) return 0;
        body.bytes.append(data, length);
        return length;
    }
};

void complete(const HttpRequest& request, HttpResponse response) {
    response.tag = request.tag;
    if (request.onCompleted) request.onCompleted(response);
}

}  // namespace

/// Sees only URLs and responses, so that no callback is ever copied or destroyed off the game thread.
class CurlHttpClient::Worker {
public:
    explicit Worker(HttpLimits limits) : limits_(limits) {}

    void ask(std::string url) {
        const std::lock_guard lock(mutex_);
        urls_.push_back(std::move(url));
        asked_.notify_one();
    }

    std::vector<HttpResponse> takeResponses() {
        const std::lock_guard lock(mutex_);
        return std::exchange(responses_, {});
    }

private:
    void work(const std::stop_token& stop) {
        const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> transfers(curl_multi_init(),
                                                                              curl_multi_cleanup);
        // Ends a poll at once when a stop is requested, instead of after up to a second. Being
        // declared after the handle, it is unregistered before the handle is cleaned up.
        const std::stop_callback wake(stop, [&] { curl_multi_wakeup(transfers.get()); });
        while (const auto url = nextUrl(stop)) {
            HttpResponse response = fetch(transfers.get(), *url, stop);
            // Locked only after the fetch, so that ask and takeResponses never wait for the
            // network.
            const std::lock_guard lock(mutex_);
            responses_.push_back(std::move(response));
        }
    }

    std::optional<std::string> nextUrl(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // The wait also ends on a stop request with nothing queued; the empty result then ends the
        // loop in work, and URLs still queued are dropped.
        asked_.wait(lock, stop, [this] { return !urls_.empty(); });
        if (stop.stop_requested()) return std::nullopt;
        std::string url = std::move(urls_.front());
        urls_.pop_front();
        return url;
    }

    HttpResponse fetch(CURLM* transfers, const std::string& url, const std::stop_token& stop) const {
        Body body{limits_.bodyBytes};
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owned(curl_easy_init(), curl_easy_cleanup);
        CURL* transfer = owned.get();
        curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http");
        curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.time.count()));
        // Keeps curl from using signals for its timeouts, which do not suit a program with several
        // threads.
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a name look-up.
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Body::append);
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
        const CURLcode result = perform(transfers, transfer, stop);

        long code = 0;
        curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &code);
        HttpResponse response{.code = static_cast<int>(code), .body = std::move(body.bytes)};
        if (result != CURLE_OK) {
            response.error =
                result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(result);
        } else if (code / 100 != 2) {
            // Redirects are not followed, so a 302 fails just as a 404 does. The body is handed
            // over all the same.
            response.error = "the server answered " + std::to_string(code);
        }
        response.succeeded = response.error.empty();
        return response;
    }

    /// Like `curl_easy_perform`, but it can be broken off at any moment.
    static CURLcode perform(CURLM* transfers, CURL* transfer, const std::stop_token& stop) {
        curl_multi_add_handle(transfers, transfer);
        int count = 0;
        while (curl_multi_perform(transfers, &count) == CURLM_OK && count > 0 && !stop.stop_requested()) {
            curl_multi_poll(transfers, nullptr, 0, kPollMilliseconds, nullptr);
        }
        const CURLMsg* done = curl_multi_info_read(transfers, &count);
        // There is no message when the loop was broken off by a stop or by an error of the multi
        // handle.
        const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
        // The transfer must leave the multi handle before fetch cleans it up.
        curl_multi_remove_handle(transfers, transfer);
        return result;
    }

    const HttpLimits limits_;
    std::mutex mutex_;
    std::condition_variable_any asked_;
    std::deque<std::string> urls_;
    std::vector<HttpResponse> responses_;
    // Declared last, so the thread starts when the fields it uses exist and is stopped and joined
    // before they are destroyed.
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

CurlHttpClient::CurlHttpClient(HttpLimits limits) : limits_(limits) {}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::send(HttpRequest request) {
    if (!namesHttpHost(request.url)) {
        refused_.push_back({std::move(request), "the URL names no HTTP host"});
    } else if (underWay_.size() >= limits_.requests) {
        refused_.push_back({std::move(request), "too many requests are waiting"});
    } else {
        if (!worker_) worker_ = std::make_unique<Worker>(limits_);
        worker_->ask(request.url);
        underWay_.push_back(std::move(request));
    }
}

void CurlHttpClient::deliverResponses() {
    // The list is swapped out first because a callback may call send, whose refusal then waits for
    // the next delivery.
    for (const auto& [request, reason] : std::exchange(refused_, {})) complete(request, {.error = reason});
    // Also keeps worker_ from being used before send has created it.
    if (underWay_.empty()) return;
    for (HttpResponse& response : worker_->takeResponses()) {
        // Moved out and erased before the callback, which may send again and make underWay_
        // reallocate.
        const HttpRequest request = std::move(underWay_.front());
        underWay_.erase(underWay_.begin());
        complete(request, std::move(response));
    }
}

}  // namespace engine

/*
 * Gives canned HTTP answers from a background thread, so that client code meets a real socket. The
 * constructor binds, listens and starts the thread, which takes one connection at a time, logs its
 * first line and picks the answer by path. Callers read that log while the thread adds to it, so
 * both sides hold the mutex.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace lullamoor {

/// A real HTTP server on a free port of this machine. It answers 200 and "hello", except on these paths:
/// /error answers 503, /cut closes in mid-body, /hang never answers and /endless never stops.
class LoopbackServer {
public:
    LoopbackServer() {
        // Clients that honour this variable then reach the loopback address directly even where a
        // proxy is set.
        setenv("no_proxy", "127.0.0.1", 1);
        // The port stays 0, so the system picks a free one, and getsockname below writes it back
        // here.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* general = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener_, general, length) != 0 || listen(listener_, 8) != 0 ||
            getsockname(listener_, general, &length) != 0) {
            throw std::runtime_error("no loopback port to be had");
        }
        host_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // On Linux this wakes the blocked accept with an error, which ends serve(). The descriptor
        // is closed after the join, so the thread cannot meet its number reused.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    const std::string& host() const { return host_; }
    std::string url(const std::string& path) const { return "http://" + host_ + path; }

    /// The first line of each request so far.
    std::vector<std::string> requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    static bool say(int peer, const std::string& text) {
        return send(peer, text.data(), text.size(), MSG_NOSIGNAL) > 0;
    }

    void serve() {
        std::vector<int> keptWaiting;
        for (int peer; (peer = accept(listener_, nullptr, nullptr)) >= 0;) {
            const std::string request = readRequest(peer);
            if (request.starts_with("GET /hang ")) {
                keptWaiting.push_back(peer);
            } else {
                answer(peer, request);
                close(peer);
            }
        }
        for (const int peer : keptWaiting) close(peer);
    }

    std::string readRequest(int peer) {
        std::string head;
        // Reading byte by byte stops right at the blank line, or earlier if the peer closes or
        // fails.
        for (char letter; !head.ends_with("\r\n\r\n") && recv(peer, &letter, 1, 0) == 1;) head += letter;
        const std::lock_guard lock(mutex_);
        return requests_.emplace_back(head.substr(0, head.find('\r')));
    }

    static void answer(int peer, const std::string& request) {
        if (request.starts_with("GET /error ")) {
            say(peer, "HTTP/1.0 503 Asleep\r\n\r\nsorry");
        } else if (request.starts_with("GET /cut ")) {
            say(peer, "HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nhel");
        } else if (request.starts_with("GET /endless ")) {
            // Without a length the client must read until the connection closes. The loop ends
            // once the client hangs up, when MSG_NOSIGNAL turns the signal into a failed send.
            for (bool heard = say(peer, "HTTP/1.0 200 OK\r\n\r\n"); heard;)
                heard = say(peer, std::string(4096, 'z'));
        } else {
            say(peer, "HTTP/1.0 200 OK\r\n\r\nhello");
        }
    }

    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string host_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace lullamoor

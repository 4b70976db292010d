/*
 * Turns the opening of a screen into one HTTP request and logs the outcome. The URL is put
 * together from a fixed table of parameters plus the screen's name, with each value
 * percent-encoded on its way in. The client gets the callback along with the URL, and the callback
 * works from the response alone, so no state of the layer is needed once the request is out.
 */
#include "Classes/kit/GoogleAnalytics.h"

#include <cctype>
#include <cstdio>

#include "Classes/kit/Engine.h"

namespace lullamoor {
namespace {

constexpr const char* kApplicationName = "Lullamoor";
constexpr const char* kApplicationVersion = "1.0.2";

std::string urlEncoded(std::string_view text) {
    std::string encoded;
    // The bytes are read as unsigned because isalnum must not be given a negative value, and a
    // sign-extended byte would print more than two hex digits. A space becomes %20.
    for (const unsigned char letter : text) {
        const bool plain =
            std::isalnum(letter) || std::string_view("-._~").find(letter) != std::string_view::npos;
        encoded += formatted(plain ? "%c" : "%%%02X", letter);
    }
    return encoded;
}

}  // namespace

void GoogleAnalytics::call_google_analytics(const char* screenName) {
    httpClient().send({screenViewUrl(ANALYTICS_HOST, screenName), "POST test1", onHttpRequestCompleted});
}

std::string GoogleAnalytics::screenViewUrl(std::string_view endpointHost, std::string_view screenName) {
    const std::pair<const char*, std::string> query[]{
        {"v", "1"},
        {"ul", "en-us"},
        {"t", "appview"},
        {"sr", formatted("%dx%d", static_cast<int>(kDesignFrame.x), static_cast<int>(kDesignFrame.y))},
        {"an", kApplicationName},
        {"a", "448166238"},
        {"tid", ANALYTICS_PROPERTY},
        {"aid", APPLICATION_ID},
        {"cid", std::string(kApplicationName) + ANALYTICS_PROPERTY},
        {"_u", ".sB"},
        {"av", kApplicationVersion},
        {"_v", "ma1b3"},
        {"cd", std::string(screenName)},
        {"qt", "2500"},
        {"z", "185"},
    };
    std::string url = "http://" + std::string(endpointHost) + "/collect";
    // The first pair follows a question mark and the later ones an ampersand, as in
    // "?v=1&ul=en-us".
    char separator = '?';
    for (const auto& [key, value] : query) {
        url += formatted("%c%s=%s", separator, key, urlEncoded(value).c_str());
        separator = '&';
    }
    return url;
}

void GoogleAnalytics::onHttpRequestCompleted(const HttpResponse& response) {
    if (!response.tag.empty()) logDebug("%s completed", response.tag.c_str());

    char status[64];
    // A long tag is cut to fit the 64 bytes, terminator included.
    std::snprintf(status, sizeof status, "HTTP Status Code: %d, tag = %s", response.code,
                  response.tag.c_str());
    logDebug("response code: %d", response.code);
    logDebug("response code: %s", status);
    if (response.code == 200) logDebug("Success. Thank You");

    if (!response.succeeded) {
        logDebug("response failed");
        logDebug("error buffer: %s", response.error.c_str());
        return;
    }
    const std::string dump = "Http Test, dump data: " + response.body + "\n";
    // Writing by length keeps zero bytes and percent signs in the body intact.
    std::fwrite(dump.data(), 1, dump.size(), stdout);
}

}  // namespace lullamoor

#pragma once

#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "engine/scene/Layer.h"

namespace lullamoor {

/// Reports the screens that are opened. The answer is only logged; nothing waits for it.
class GoogleAnalytics : public engine::Layer {
public:
    void call_google_analytics(const char* screenName);

    static std::string screenViewUrl(std::string_view endpointHost, std::string_view screenName);

    /// Static, because the answer may come after the scene has gone.
    static void onHttpRequestCompleted(const engine::HttpResponse& response);
};

}  // namespace lullamoor

#pragma once

#include <string>

namespace engine {

/// The host's classes that carry static methods. Their real names are the host's business.
enum class HostClass { Activity, BaseActivity, GlView, Utility };

enum class Signature {
    Void,             ///< "()V"
    TakesText,        ///< "(Ljava/lang/String;)V"
    ReturnsText,      ///< "()Ljava/lang/String;"
    ReturnsActivity,  ///< No argument; returns the activity, which nobody looks at.
};

struct HostMethod {
    HostClass owner;
    const char* name;
    Signature signature;
};

/// The application that the game runs in.
class Host {
public:
    virtual ~Host() = default;

    /// Looks the method up and calls it; one that the host lacks is skipped without notice.
    /// The result is the text of a `ReturnsText` method, otherwise empty.
    virtual std::string call(const HostMethod& method, const std::string& argument = {}) = 0;

    /// Does not wait for the box to be closed.
    virtual void showMessageBox(const std::string& title, const std::string& text) = 0;
};

/// The running game's host.
Host& host();

}  // namespace engine

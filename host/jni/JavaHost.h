#pragma once

#include <jni.h>

#include <initializer_list>
#include <string>

#include "engine/bridge/Host.h"

namespace lullamoor {

/// As real UTF-8, which is not what JNI's own conversion gives for every character. Null is empty.
std::string textOf(JNIEnv& java, jstring string);

/// Calls the host's static methods, leaving neither an exception nor a local reference behind.
class JavaHost : public engine::Host {
public:
    explicit JavaHost(JavaVM& machine) : machine_(machine) {}

    std::string call(const engine::HostMethod& method, const std::string& argument) override;
    void showMessageBox(const std::string& title, const std::string& text) override;

private:
    std::string callStatic(const char* classPath, const char* name, const std::string& signature,
                           std::initializer_list<std::string> arguments = {});

    JavaVM& machine_;
};

}  // namespace lullamoor

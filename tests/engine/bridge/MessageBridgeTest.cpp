/*
 * Hands JSON texts to the message bridge and checks which handlers run, when, and with what
 * parameters. A received message waits for the next step, so each test registers, sends, steps and
 * then reads heard. Parameters arrive as compact JSON text, or as null where the message has none.
 */
#include "engine/bridge/MessageBridge.h"

#include "tests/engine/Checks.h"

namespace lullamoor {
namespace {

using namespace engine;

class MessageBridgeTest : public EngineTest {
protected:
    // The caller must keep the result, because the handler ends with its registration.
    MessageBridge::Registration listen(const char* group, const char* name) {
        return messageBridge().addHandler(group, name, scene(), [this, name](const std::string& parameters) {
            heard.push_back(name + (" " + parameters));
        });
    }
    static void send(const std::string& name) {
        messageBridge().receive(R"({"calling_method_name": ")" + name + "\"}");
    }

    std::vector<std::string> heard;
};

TEST_F(MessageBridgeTest, RunsTheNamedHandlerInTheNextStep) {
    const auto registrations = {listen("shop", "open"), listen("shop", "close")};
    messageBridge().receive(R"({"calling_method_name": "close", "calling_method_params": {"at": 5}})");
    send("open");
    EXPECT_THAT(heard, IsEmpty());
    host.step();
    EXPECT_THAT(heard, ElementsAre(R"(close {"at":5})", "open null"));
}

TEST_F(MessageBridgeTest, AHandlerGoesWithItsGroupOrItsRegistration) {
    const auto registrations = {listen("shop", "open"), listen("home", "ring")};
    listen("home", "forgotten").reset();
    send("forgotten");
    // The registration for "open" is still held here, so the group's removal alone must end the
    // handler.
    messageBridge().removeGroup("shop");
    send("open");
    send("ring");
    host.step();
    EXPECT_THAT(heard, ElementsAre("ring null"));
}

TEST_F(MessageBridgeTest, DropsWhatIsNoMessage) {
    const auto registration = listen("shop", "open");
    // The last text lacks only its closing brace.
    for (const char* text :
         {"", "open", "[]", "{}", R"({"calling_method_name": 5})", R"({"calling_method_name": "open")"}) {
        messageBridge().receive(text);
    }
    send("unknown");
    // Nesting this deep could exhaust the stack of a parser that calls itself for each level.
    messageBridge().receive(std::string(100000, '['));
    host.step();
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace lullamoor

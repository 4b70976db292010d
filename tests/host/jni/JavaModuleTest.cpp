/*
 * Runs the game's shared library inside a Java program and checks the lines that both print. act()
 * plays one named story to its end and keeps the output in `said`, from which linesWith() picks
 * the lines a test compares. The order of those lines shows the order of the calls between Java
 * and the game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/Settings.h"
#include "tests/host/Process.h"

namespace lullamoor {
namespace {

using namespace testing;
using Lines = std::vector<std::string>;

constexpr const char* kHostAlone = BUILD_FOLDER "/java-host.jar";
// The second jar adds classes that the host alone does not have.
constexpr const char* kHostAndDevice = BUILD_FOLDER "/java-host.jar:" BUILD_FOLDER "/java-device.jar";

/// The shared library in a real JVM that checks every JNI call. The stories are in Lullamoor.java.
class JavaModuleTest : public Test {
protected:
    void act(const std::string& story, const std::string& classPath) {
        Process java({"SDL_AUDIODRIVER=dummy", JAVA_PROGRAM, "-Xcheck:jni",
                      "-Djava.library.path=" BUILD_FOLDER, "-cp", classPath, "org.lullamoor.game.Lullamoor",
                      story, BUILD_FOLDER "/assets", data.path()});
        // A crash or a hang gives no exit code and fails here, with the whole output as the
        // message.
        EXPECT_THAT(java.finish(), Optional(0)) << java.output();
        said = java.lines();
        // -Xcheck:jni reports misuse as printed warnings and may still end with 0, so the text is
        // searched as well.
        EXPECT_THAT(said, Not(Contains(ContainsRegex("WARNING|Warning|FATAL|Exception|^missing"))));
    }

    Lines linesWith(const std::string& text) const {
        Lines found = said;
        std::erase_if(found, Matches(Not(HasSubstr(text))));
        return found;
    }

    TemporaryFolder data;
    Lines said;
};

TEST_F(JavaModuleTest, CallsArriveInOrderPastAMissingMethodAnExceptionAndALostContext) {
    act("tour", kHostAndDevice);
    // What the title screen asks of the host. It is expected twice, before and after the map.
    const Lines title{"java: call_multilang 13", "java: mainScreenTrue", "java: showMore",
                      "java: call_multilang 13"};
    const Lines map{"java: mainScreenFalse", "java: showMore", "java: showInterstitialAd"};
    Lines expected;
    for (const Lines& part : {Lines{"java: call_multilang 54", "java: resuming"}, title,
                              Lines{"java: the picture is back"}, map, title, Lines{"java: getInstance"}}) {
        expected.insert(expected.end(), part.begin(), part.end());
    }
    EXPECT_EQ(linesWith("java: "), expected);
    // The exception is reported once, and the calls after mainScreenFalse still arrive.
    EXPECT_THAT(linesWith("threw"), ElementsAre("the host's mainScreenFalse threw an exception"));
}

TEST_F(JavaModuleTest, AMissingClassIsSkippedWithoutNotice) {
    act("launch", kHostAlone);
    // Compares the whole output, so any complaint about the missing class would fail.
    EXPECT_THAT(said, ElementsAre("java: call_multilang 13"));
}

TEST_F(JavaModuleTest, CallbacksFromAnotherThreadRunInOrderOnTheGameThread) {
    act("callbacks", kHostAndDevice);
    Lines scales;
    for (int percent = 0; percent <= 500; ++percent)
        scales.push_back(std::to_string(percent) + " View Scale");
    // All 501 lines must be there in order, so a lost, doubled or overtaken callback shows.
    EXPECT_EQ(linesWith("View Scale"), scales);
    EXPECT_THAT(linesWith("message bridge"), SizeIs(1));
    EXPECT_THAT(linesWith("IMAGE CAPTURED"), SizeIs(1));
    EXPECT_THAT(linesWith("java: box"),
                ElementsAre("java: box AdColony Video Compelte / AdColony Video Compelte on main",
                            "java: box AdColony ad Available / AdColony ad Available on main"));
    EXPECT_TRUE(engine::Settings(data / "settings.json").getBool("isAdColonyAdAvailable"));
}

}  // namespace
}  // namespace lullamoor

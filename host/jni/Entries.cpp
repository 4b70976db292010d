// Everything that the library exports. docs/java-host.md gives the Java side of each entry.

#include <jni.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Classes/kit/AndroidJNI.h"
#include "engine/log/Log.h"
#include "host/jni/JavaClasses.h"
#include "host/jni/JavaHost.h"
#include "host/jni/Module.h"

using namespace engine;
using namespace lullamoor;

namespace {

// Indexed by the phase number that Java passes, so the order is part of the agreement with the
// Java side.
constexpr std::array kPhases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled};

/// Never destroyed: the process ends on whichever thread it likes, perhaps in the middle of a frame.
Module* loaded = nullptr;

// A touch copied out of Java's arrays, still in the surface's coordinates.
struct Finger {
    jint id;
    Vec2 surfacePoint;
};

// Copies the touches, since the array references end with the JNI call while the task that uses
// them runs later. The shortest array sets the count: 3 ids with 2 xs and 3 ys give 2 fingers. A
// null array gives none.
std::vector<Finger> fingersIn(JNIEnv& java, jintArray ids, jfloatArray xs, jfloatArray ys) {
    if (!ids || !xs || !ys) return {};
    const jsize count =
        std::min({java.GetArrayLength(ids), java.GetArrayLength(xs), java.GetArrayLength(ys)});
    std::vector<Finger> fingers(count);
    for (jsize i = 0; i < count; ++i) {
        java.GetIntArrayRegion(ids, i, 1, &fingers[i].id);
        java.GetFloatArrayRegion(xs, i, 1, &fingers[i].surfacePoint.x);
        java.GetFloatArrayRegion(ys, i, 1, &fingers[i].surfacePoint.y);
    }
    return fingers;
}

}  // namespace

extern "C" {

// Java runs this while it loads the library, before it can call the entries below, so they use
// `loaded` without a check.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    loaded = new Module(*machine);
    return JNI_VERSION_1_4;
}

RENDERER_ENTRY(open)(JNIEnv* java, jclass, jstring assetFolder, jstring dataFolder, jboolean verbose) {
    // Takes effect on each call, even when the game is already open and the folders are ignored.
    setLogSink(standardErrorSink(verbose));
    loaded->open(textOf(*java, assetFolder), textOf(*java, dataFolder));
}

RENDERER_ENTRY(surfaceCreated)(JNIEnv*, jclass, jint width, jint height) {
    loaded->surfaceCreated(width, height);
}

RENDERER_ENTRY(surfaceChanged)(JNIEnv*, jclass, jint width, jint height) {
    // A change of size before the launch is dropped.
    if (Runtime* runtime = loaded->runtime()) runtime->surfaceResized(width, height);
}

RENDERER_ENTRY(drawFrame)(JNIEnv*, jclass, jdouble seconds) {
    if (Runtime* runtime = loaded->runtime()) {
        // NaN would spread into every sum it is added to, so it counts as no time passed.
        runtime->advance(std::isnan(seconds) ? 0 : seconds);
        runtime->draw();
    }
}

// These two are not queued: no frame comes after a pause, and the music has to stop now.
RENDERER_ENTRY(pause)(JNIEnv*, jclass) {
    if (Runtime* runtime = loaded->runtime()) runtime->enterBackground();
}

RENDERER_ENTRY(resume)(JNIEnv*, jclass) {
    if (Runtime* runtime = loaded->runtime()) runtime->enterForeground();
}

RENDERER_ENTRY(touch)(JNIEnv* java, jclass, jint phase, jintArray ids, jfloatArray xs, jfloatArray ys) {
    // Phases outside 0 to 3 are dropped here, before they can index the table.
    if (phase < 0 || phase >= std::ssize(kPhases)) return;
    // The arrays are read now, on the calling thread, but `toFrame` runs inside the task, on the
    // game thread. The runtime is not null there, because tasks wait for the launch.
    loaded->post([phase, fingers = fingersIn(*java, ids, xs, ys)] {
        Runtime& runtime = *loaded->runtime();
        for (const auto& [id, point] : fingers) runtime.touch(kPhases[phase], id, runtime.toFrame(point));
    });
}

RENDERER_ENTRY(backKey)(JNIEnv*, jclass) {
    loaded->post([] { loaded->runtime()->pressBackKey(); });
}

CALLBACK_ENTRY(ScaleMyView)(JNIEnv* java, jclass, jstring percent) {
    // The text is converted before the task is queued, because the Java string's reference is
    // valid only during this call.
    loaded->post([text = textOf(*java, percent)] { AndroidJNI::ScaleMyView(text); });
}

// This callback and the two after it carry no data, so the function itself is the task.
CALLBACK_ENTRY(CamaraCallback)(JNIEnv*, jclass) {
    loaded->post(AndroidJNI::CamaraCallback);
}

CALLBACK_ENTRY(isAdColonyAdAvailable)(JNIEnv*, jclass) {
    loaded->post(AndroidJNI::isAdColonyAdAvailable);
}

CALLBACK_ENTRY(AdColonyVideoShown)(JNIEnv*, jclass) {
    loaded->post(AndroidJNI::AdColonyVideoShown);
}

MESSAGE_ENTRY(send)(JNIEnv* java, jclass, jstring json) {
    loaded->post([text = textOf(*java, json)] { messageBridge().receive(text); });
}

}  // extern "C"

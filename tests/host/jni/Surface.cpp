// The native half of Surface.java: what a phone's GL view would do for the game.

#include <jni.h>

#include <optional>
#include <set>

#include "tests/support/OffscreenContext.h"

namespace {

std::optional<lullamoor::OffscreenContext> context;

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_lullamoor_host_Surface_create(JNIEnv*, jclass, jint width, jint height) {
    context.emplace(width, height);
}

JNIEXPORT void JNICALL Java_org_lullamoor_host_Surface_destroy(JNIEnv*, jclass) {
    context.reset();
}

JNIEXPORT jint JNICALL Java_org_lullamoor_host_Surface_countColours(JNIEnv*, jclass) {
    std::set<int> colours;
    for (const engine::Pixel pixel : context->readPixels().pixels)
        colours.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
    return static_cast<jint>(colours.size());
}

}  // extern "C"

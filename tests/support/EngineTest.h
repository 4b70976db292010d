/*
 * Gives engine tests a launched host, a scene to add nodes to and helpers that write assets.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/image/Png.h"
#include "engine/scene/Layer.h"
#include "engine/storage/Files.h"
#include "tests/support/EmptyApplication.h"
#include "tests/support/HeadlessHost.h"

namespace lullamoor {

/// The engine on an empty 1024 x 768 scene, with an asset folder that the test fills.
class EngineTest : public testing::Test {
protected:
    // Launches the engine now, so that a derived fixture can already use scene() in its member
    // initialisers.
    EngineTest() { host.runtime(); }

    engine::Scene& scene() { return *engine::director().runningScene(); }

    void writeAsset(const std::string& name, std::string_view bytes) {
        ASSERT_TRUE(engine::writeFileSafely(assets / name, bytes));
    }

    void writePicture(const std::string& name, int width, int height,
                      engine::Pixel fill = {255, 255, 255, 255}) {
        engine::Image image(width, height);
        std::ranges::fill(image.pixels, fill);
        ASSERT_TRUE(engine::writePng(assets / name, image));
    }

    // Must stay above the host, which takes its path when constructed and is destroyed before it.
    TemporaryFolder assets;
    HeadlessHost host{{.assetFolder = assets.path(), .application = EmptyApplication::make}};
};

}  // namespace lullamoor

/*
 * Feeds picture files to the desktop camera and checks the photo that it leaves for the game. Each
 * test picture has one red quarter, so that a short text such as "40x30 top left" tells both its
 * size and which way up it is. A photo arrives either from a standing path or from a file offered
 * after open(). In both cases outcome() keeps calling update() until the callback or an error has
 * come.
 */
#include "host/desktop/Camera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <optional>

#include "engine/image/Png.h"
#include "engine/storage/Files.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Eventually.h"
#include "tests/support/TemporaryFolder.h"

namespace lullamoor {
namespace {

using namespace engine;
using namespace testing;

/// Blue, with its top left quarter red.
Image marked(int width, int height) {
    Image image(width, height);
    std::ranges::fill(image.pixels, Pixel{0, 0, 255, 255});
    for (int row = 0; row < height / 2; ++row)
        std::fill_n(&image.at(0, row), width / 2, Pixel{255, 0, 0, 255});
    return image;
}

// Names the size and each corner that is still red. The limit of 200 leaves room for the small
// colour errors of JPEG.
std::string describe(const Image& image) {
    std::string text = formatted("%dx%d", image.width, image.height);
    for (const bool top : {true, false}) {
        for (const bool left : {true, false}) {
            if (image.at(left ? 0 : image.width - 1, top ? 0 : image.height - 1).r < 200) continue;
            text += formatted(" %s %s", top ? "top" : "bottom", left ? "left" : "right");
        }
    }
    return text;
}

// Compresses in memory and adds an Exif segment with the given orientation. The image is taken by
// value because libjpeg wants pointers to rows that are not const.
std::string jpegOf(Image image, JOCTET orientation) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&jpeg, &bytes, &length);
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);

    // clang-format off
    const JOCTET exif[]{'E', 'x', 'i', 'f', 0, 0,  'I', 'I', 42, 0, 8, 0, 0, 0,  1, 0,
                        0x12, 0x01, 3, 0, 1, 0, 0, 0, orientation, 0, 0, 0};
    // clang-format on
    jpeg_write_marker(&jpeg, JPEG_APP0 + 1, exif, sizeof exif);
    // Extra markers must be written after jpeg_start_compress and before the first row, hence the
    // place of the Exif segment.
    for (int row = 0; row < image.height; ++row) {
        auto* samples = reinterpret_cast<JSAMPROW>(&image.at(0, row));
        jpeg_write_scanlines(&jpeg, &samples, 1);
    }
    // Only this call brings the buffer's address and length up to date.
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // jpeg_mem_dest allocates with malloc and leaves the buffer to the caller. It is freed after
    // the returned string has copied it.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(bytes, std::free);
    return {bytes, bytes + length};
}

class CameraTest : public Test {
protected:
    Camera cameraWith(const std::string& standingPhoto) {
        // The callback reads the file at once, so the photo must be complete before the game is
        // told. Both callbacks write to the fixture, which has to outlive the camera.
        return {
            folder.path(),
            standingPhoto,
            {.showNotice = [this](const std::string& text) { notice = text; },
             .photoTaken =
                 [this] { photos.push_back(describe(readPng(folder / "full_screen_photo.png").value())); }}};
    }

    /// The photo as the game finds it when it is called back, or else the complaint.
    std::string outcome(Camera& camera) {
        // Forgets earlier results, or the wait would end at once with an old one.
        photos.clear();
        log.errors.clear();
        EXPECT_TRUE(eventually([&] { return camera.update(), !photos.empty() || !log.errors.empty(); }));
        return photos.empty() ? log.errors.at(0) : photos.at(0);
    }

    // Offers the bytes as a file to a camera with no standing photo, and returns the outcome.
    std::string drop(std::string_view bytes) {
        EXPECT_TRUE(writeFileSafely(folder / "dropped", bytes));
        Camera camera = cameraWith("");
        camera.open();
        camera.offer(folder / "dropped");
        return outcome(camera);
    }

    CapturedLog log;
    TemporaryFolder folder;
    std::string notice;
    std::vector<std::string> photos;
};

TEST_F(CameraTest, TakesTheNamedPhotoEveryTimeAndScalesALargeOneDown) {
    Camera camera = cameraWith(folder / "me.png");
    // The longer side is brought down to 1024: 250 * 1024 / 5000 = 51.2 gives 51. In the last
    // picture red and blue share the single column that is left, so no corner is red enough to be
    // named.
    for (const auto& [image, expected] :
         {std::pair{marked(40, 30), "40x30 top left"}, std::pair{marked(5000, 250), "1024x51 top left"},
          std::pair{marked(2, 3000), "1x1024"}}) {
        ASSERT_TRUE(writePng(folder / "me.png", image));
        camera.open();
        EXPECT_EQ(outcome(camera), expected);
    }
}

TEST_F(CameraTest, AsksForAFileAndTakesOneOnlyWhileItAsks) {
    ASSERT_TRUE(writePng(folder / "early.png", marked(8, 8)));
    ASSERT_TRUE(writePng(folder / "me.png", marked(40, 30)));
    Camera camera = cameraWith("");
    // Offered before open(), so it must be ignored. Otherwise the later outcome would be 8x8.
    camera.offer(folder / "early.png");
    camera.open();
    EXPECT_THAT(notice, HasSubstr("drop a PNG or JPEG"));

    // A file that cannot be read does not end the request: the notice names it and asks again, and
    // the next file is taken.
    camera.offer(folder / "absent.png");
    EXPECT_EQ(outcome(camera), "absent.png cannot be read");
    EXPECT_THAT(notice, AllOf(HasSubstr("absent.png"), HasSubstr("drop a PNG or JPEG")));

    camera.offer(folder / "me.png");
    EXPECT_EQ(outcome(camera), "40x30 top left");
    EXPECT_EQ(notice, "");
}

TEST_F(CameraTest, TurnsAJpegUpright) {
    EXPECT_EQ(drop(jpegOf(marked(4000, 3000), 1)), "1024x768 top left");
    // The entries follow orientations 1 to 8. From 5 on, width and height change places: 6 turns
    // the picture clockwise, which takes the red quarter to the top right of 32x64.
    const char* const expected[]{"64x32 top left",     "64x32 top right",  "64x32 bottom right",
                                 "64x32 bottom left",  "32x64 top left",   "32x64 top right",
                                 "32x64 bottom right", "32x64 bottom left"};
    for (JOCTET orientation = 1; orientation <= 8; ++orientation) {
        EXPECT_EQ(drop(jpegOf(marked(64, 32), orientation)), expected[orientation - 1]);
    }
}

TEST_F(CameraTest, WhatIsNoPictureGetsAMessageAndNoCallback) {
    ASSERT_TRUE(writePng(folder / "me.png", marked(400, 300)));
    const std::string png = readFile(folder / "me.png").value();
    const std::string jpeg = jpegOf(marked(400, 300), 1);
    // Nothing at all, plain text, two files cut in half, and a whole JPEG that is 20000 wide.
    for (const std::string& bytes : {std::string(), std::string("a letter"), png.substr(0, png.size() / 2),
                                     jpeg.substr(0, jpeg.size() / 2), jpegOf(marked(20000, 2), 1)}) {
        EXPECT_THAT(drop(bytes), StartsWith("dropped is no PNG or JPEG picture"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "full_screen_photo.png"));
}

}  // namespace
}  // namespace lullamoor

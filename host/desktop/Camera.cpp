/*
 * Makes a PNG of limited size out of a photo file while the game runs on. `offer` starts the work
 * on another thread, and `update` collects the result and tells the listener, so the callbacks run
 * on the thread that calls `update`. The pending future doubles as the mark that a photo is in
 * work.
 */
#include "host/desktop/Camera.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <utility>

#include "engine/image/Png.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "host/desktop/Jpeg.h"

namespace lullamoor {

using namespace engine;

namespace {

constexpr const char* kRequest = "drop a PNG or JPEG photo on this window";

/// The longer side of what the game gets; it never shows the photo larger than its frame.
constexpr int kPhotoSide = 1024;

/// A hundred megapixels. More than that is no photo, and would fill the memory.
constexpr int kLongestSide = 12000;

// Takes the pixels from `from` up to but not including `to`. The block must hold at least one
// pixel, or the division would be by zero.
Pixel averageOf(const Image& image, glm::ivec2 from, glm::ivec2 to) {
    glm::ivec4 sum{0};
    for (int row = from.y; row < to.y; ++row) {
        for (int column = from.x; column < to.x; ++column) {
            const Pixel pixel = image.at(column, row);
            sum += glm::ivec4{pixel.r, pixel.g, pixel.b, pixel.a};
        }
    }
    const glm::vec<4, std::uint8_t> mean = sum / ((to.x - from.x) * (to.y - from.y));
    return {mean.r, mean.g, mean.b, mean.a};
}

Image scaledDown(Image large) {
    const glm::ivec2 from{large.width, large.height};
    const int side = std::max(from.x, from.y);
    if (side <= kPhotoSide) return large;

    // 4000 by 3000 becomes 1024 by 768. A strip of 12000 by 5 would round down to a height of 0,
    // so 1 is the least.
    const glm::ivec2 to{std::max(1, from.x * kPhotoSide / side), std::max(1, from.y * kPhotoSide / side)};
    Image small(to.x, to.y);
    for (glm::ivec2 at{0}; at.y < to.y; ++at.y) {
        // Each block ends where the next begins, so no pixel is skipped or counted twice: at a
        // width of 4000 the first columns cover 0 to 3, then 3 to 7. As the picture only shrinks,
        // no block is empty.
        for (at.x = 0; at.x < to.x; ++at.x)
            small.at(at.x, at.y) = averageOf(large, at * from / to, (at + 1) * from / to);
    }
    return small;
}

/// Returns what went wrong, if anything did.
std::string develop(const std::string& file, const std::string& destination) {
    const std::string name = std::filesystem::path(file).filename();
    const auto bytes = readFile(file);
    if (!bytes) return name + " cannot be read";

    auto photo = decodePng(*bytes, kLongestSide);
    if (!photo) photo = decodeJpeg(*bytes, kLongestSide, kPhotoSide);
    if (!photo)
        return formatted("%s is no PNG or JPEG picture of up to %d pixels a side", name.c_str(),
                         kLongestSide);

    return writePng(destination, scaledDown(std::move(*photo))) ? "" : "the photo could not be saved";
}

}  // namespace

Camera::Camera(const std::string& dataFolder, std::string standingPhoto, Listener listener)
    : destination_(dataFolder + "/full_screen_photo.png"),
      standingPhoto_(std::move(standingPhoto)),
      listener_(std::move(listener)) {}

void Camera::open() {
    // Must come before `offer`, which ignores files while the camera is closed.
    isOpen_ = true;
    if (standingPhoto_.empty()) return listener_.showNotice(kRequest);
    offer(standingPhoto_);
}

void Camera::close() {
    // Closing a camera that is not open leaves the window's notice alone.
    if (std::exchange(isOpen_, false)) listener_.showNotice("");
}

void Camera::offer(const std::string& file) {
    // A file that comes while another is in work is dropped. The thread gets its own copies of
    // both strings and touches no member of the camera.
    if (isOpen_ && !complaint_.valid())
        complaint_ = std::async(std::launch::async, develop, file, destination_);
}

void Camera::update() {
    // Waiting for no time at all only asks whether the thread is done, so the frame is not held
    // up.
    if (!complaint_.valid() || complaint_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // Taking the result empties the future, which lets `offer` accept a file again.
    const std::string complaint = complaint_.get();
    // The camera was closed in the meantime, so nobody is told of the result.
    if (!isOpen_) return;

    if (complaint.empty()) {
        // Closed first, so that the notice is gone and the listener could open the camera anew.
        // After a failure it stays open for another file.
        close();
        listener_.photoTaken();
    } else {
        logError("%s", complaint.c_str());
        listener_.showNotice(complaint + "; " + kRequest);
    }
}

}  // namespace lullamoor

/*
 * Converts between PNG data and the engine's premultiplied images with libpng's simplified API.
 * Reading multiplies colour by alpha after decoding, and writing divides it out again before
 * encoding, because PNG stores the two independently.
 */
#include "engine/image/Png.h"

#include <png.h>

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// The rows as a PNG holds them: colour not multiplied by alpha or, without alpha, laid over black.
std::vector<std::uint8_t> storedRows(const Image& image, Alpha alpha) {
    std::vector<std::uint8_t> bytes(image.pixels.size() * (alpha == Alpha::Keep ? 4 : 3));
    auto out = bytes.begin();
    for (const Pixel pixel : image.pixels) {
        // Alpha 0 cannot be divided by, and 255 changes nothing. Otherwise channel 50 at alpha 128
        // becomes (12750 + 64) / 128 = 100; the cap holds colours that exceed their alpha.
        const bool divide = alpha == Alpha::Keep && pixel.a != 0 && pixel.a != 255;
        for (const int channel : {pixel.r, pixel.g, pixel.b}) {
            *out++ = divide ? std::min(255, (channel * 255 + pixel.a / 2) / pixel.a) : channel;
        }
        if (alpha == Alpha::Keep) *out++ = pixel.a;
    }
    return bytes;
}

}  // namespace

std::optional<Image> decodePng(std::string_view bytes, int longestSide) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    // Only the header has been read so far, so an oversized picture is turned away before memory
    // is set aside for its pixels.
    if (std::cmp_greater(std::max(png.width, png.height), longestSide)) {
        // A successful begin holds memory that only finishing the read or this call releases.
        png_image_free(&png);
        return std::nullopt;
    }

    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;

    for (Pixel& pixel : image.pixels) {
        if (pixel.a != 255) pixel = pixel.a == 0 ? Pixel{} : Pixel::of({pixel.r, pixel.g, pixel.b}, pixel.a);
    }
    return image;
}

std::optional<Image> readPng(const std::string& path) {
    const auto bytes = readFile(path);
    return bytes ? decodePng(*bytes) : std::nullopt;
}

bool writePng(const std::string& path, const Image& image, Alpha alpha) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = alpha == Alpha::Keep ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;  // Pictures are saved while a child waits.

    // An upper bound for the buffer; the write replaces it with the length really used, to which
    // the data is cut below.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, storedRows(image, alpha).data(), 0,
                                   nullptr)) {
        logError("could not write %s: %s", path.c_str(), png.message);
        return false;
    }
    return writeFileSafely(path, std::string_view(bytes).substr(0, length));
}

}  // namespace engine

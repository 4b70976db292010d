/*
 * Cuts a picture down to its inked part, keeps that in main memory and uploads it when first
 * bound. The full size and the inked area stay known, so callers go on using points of the whole
 * picture. After a lost context, bind uploads again from the kept pixels or, if they were dropped,
 * from the reloader.
 */
#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

/// The box around all ink, with one clear pixel around it for filtering to fade into.
Rect inkedAreaOf(const Image& image) {
    int left = image.width, right = 0, firstRow = image.height, endRow = 0;
    for (int row = 0; row < image.height; ++row) {
        int from = 0, to = image.width;
        while (from < to && image.at(from, row) == Pixel{}) ++from;
        while (from < to && image.at(to - 1, row) == Pixel{}) --to;
        if (from == to) continue;
        left = std::min(left, from);
        right = std::max(right, to);
        firstRow = std::min(firstRow, row);
        endRow = row + 1;
    }
    const Rect whole = Rect::of({image.width, image.height});
    // A blank picture keeps one pixel, so that coordinatesOf never divides by a zero size.
    if (endRow == 0) return {0, 0, 1, 1};
    // Turns rows from the top into heights from the bottom. In an image 10 high with ink in rows 2
    // to 4, endRow is 5 and the box runs from y 4 to 9, margins included.
    return Rect::between({left - 1, image.height - endRow - 1}, {right + 1, image.height - firstRow + 1})
        .intersection(whole);
}

/// Transparent when the image does not hold the area, as a file that changed under us may not.
Image cutOut(const Image& image, const Rect& area) {
    Image part(static_cast<int>(area.width), static_cast<int>(area.height));
    const int left = static_cast<int>(area.x);
    const int firstRow = image.height - static_cast<int>(area.top());
    if (firstRow < 0 || left + part.width > image.width) return part;
    for (int row = 0; row < part.height; ++row) {
        std::copy_n(&image.at(left, firstRow + row), part.width, &part.at(0, row));
    }
    return part;
}

}  // namespace

Texture::Texture(const Image& image, std::string name, Reloader reloader)
    : name_(std::move(name)),
      size_(image.width, image.height),
      inked_(inkedAreaOf(image)),
      pixels_(cutOut(image, inked_)),
      reloader_(std::move(reloader)) {
    // A picture with a transparent border keeps a clear pixel of it, so this holds only if the
    // whole picture is opaque.
    opaque_ = std::ranges::all_of(pixels_.pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Texture::Texture(int width, int height)
    : size_(width, height), inked_(Rect::of(size_)), pixels_(width, height) {}

void Texture::useNearestFiltering() {
    nearest_ = true;
    filterApplied_ = false;
}

void Texture::bind() {
    if (object_.exists()) {
        glBindTexture(GL_TEXTURE_2D, object_.name());
    } else {
        // Cut to the first area again, since size and coordinates were settled by it.
        if (pixels_.pixels.empty()) pixels_ = cutOut(reloader_(), inked_);
        glBindTexture(GL_TEXTURE_2D, object_.create());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels_.width, pixels_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels_.pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        filterApplied_ = false;
        // Without a reloader these pixels are the only source for the next upload, so they stay.
        if (reloader_) pixels_ = {};
    }
    if (!filterApplied_) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, nearest_ ? GL_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest_ ? GL_NEAREST : GL_LINEAR);
        filterApplied_ = true;
    }
}

}  // namespace engine

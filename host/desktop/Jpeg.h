#pragma once

#include <optional>
#include <string_view>

#include "engine/image/Image.h"

namespace lullamoor {

/// The picture, turned upright as its camera noted. Nothing for bytes that are no whole JPEG, or one with a
/// side above `longestSide`. A large one may come out smaller, but with no less than `enoughSide` pixels
/// along.
std::optional<engine::Image> decodeJpeg(std::string_view bytes, int longestSide, int enoughSide);

}  // namespace lullamoor

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/image/Image.h"

namespace engine {

/// The longest side of a picture that is taken for real; every GPU we run on holds a texture of it.
inline constexpr int kLongestPictureSide = 4096;

enum class Alpha { Keep, Drop };

/// Nothing for bytes that are no whole PNG, or one with a side above `longestSide`.
std::optional<Image> decodePng(std::string_view bytes, int longestSide = kLongestPictureSide);

std::optional<Image> readPng(const std::string& path);

/// Replaces the file whole or, logging the failure, not at all.
[[nodiscard]] bool writePng(const std::string& path, const Image& image, Alpha alpha = Alpha::Keep);

}  // namespace engine

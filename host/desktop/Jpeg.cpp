/*
 * Decodes a JPEG held in memory to RGBA pixels and turns it the right way up. `decodeJpeg` makes
 * one `Decoder` per picture: `read` checks the size, picks a scale and fills the image, and
 * `takeImage` then moves it out through `upright`, using the Exif note that libjpeg saved on the
 * way. `takeImage` is meant to follow a `read` that returned true.
 */
#include "host/desktop/Jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <utility>

// These two need <cstdio> before them, and this order.
#include <jpeglib.h>

#include <jerror.h>

namespace lullamoor {

using engine::Image;

namespace {

constexpr int kExifMarker = JPEG_APP0 + 1;
constexpr unsigned kUpright = 1;

/// The Exif orientation, 1 to 8. Phones store every photo the same way round and only note how they were
/// held.
unsigned orientationIn(std::string_view exif) {
    constexpr std::string_view kHeader{"Exif\0\0", 6};
    constexpr unsigned kOrientationTag = 0x0112;
    constexpr std::size_t kEntryBytes = 12;
    if (!exif.starts_with(kHeader)) return kUpright;
    exif.remove_prefix(kHeader.size());

    // Reads an unsigned number in the byte order that the block declares: 01 12 under "MM" and 12
    // 01 otherwise both give 0x0112. A number that would reach past the end reads as 0, so a
    // cut-off block finds no tag instead of reading foreign memory.
    const auto number = [exif, bigEndian = exif.starts_with("MM")](std::size_t at, std::size_t bytes) {
        unsigned value = 0;
        for (std::size_t i = 0; i < bytes && at + bytes <= exif.size(); ++i) {
            value = value << 8 | static_cast<unsigned char>(exif[at + (bigEndian ? i : bytes - 1 - i)]);
        }
        return value;
    };
    const std::size_t directory = number(4, 4);
    for (unsigned i = 0; i < number(directory, 2); ++i) {
        const std::size_t entry = directory + 2 + i * kEntryBytes;
        // An entry is a tag (2 bytes), a type (2), a count (4) and a value (4). A short value
        // fills the first two bytes of its field in either byte order.
        if (number(entry, 2) == kOrientationTag) return number(entry + 8, 2);
    }
    return kUpright;
}

Image upright(Image stored, unsigned orientation) {
    if (orientation <= kUpright || orientation > 8) return stored;
    const bool onItsSide = orientation >= 5;
    // Orientation 6 turns a stored 4x3 picture into 3x4. Its top left pixel has column 0 and row
    // 0, so x = 2 and y = 0, and it comes from stored column 0, row 2: the bottom left corner.
    const bool rightToLeft = orientation == 2 || orientation == 3 || orientation == 6 || orientation == 7;
    const bool bottomUp = orientation == 3 || orientation == 4 || orientation == 7 || orientation == 8;

    Image image = onItsSide ? Image(stored.height, stored.width) : Image(stored.width, stored.height);
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            const int x = rightToLeft ? image.width - 1 - column : column;
            const int y = bottomUp ? image.height - 1 - row : row;
            image.at(column, row) = onItsSide ? stored.at(y, x) : stored.at(x, y);
        }
    }
    return image;
}

/// libjpeg leaves by a long jump when it fails, so all that needs destroying lives here, outside `read`.
class Decoder {
public:
    Decoder() {
        jpeg_.err = jpeg_std_error(&errors_);
        jpeg_.client_data = this;
        errors_.error_exit = [](j_common_ptr jpeg) {
            std::longjmp(static_cast<Decoder*>(jpeg->client_data)->failed_, 1);
        };
        errors_.emit_message = [](j_common_ptr jpeg, int) {
            // libjpeg only warns when the data ends early and fills in the rest, so this warning
            // is raised to a failure. Other messages are dropped.
            if (jpeg->err->msg_code == JWRN_JPEG_EOF) jpeg->err->error_exit(jpeg);
        };
    }
    Decoder(const Decoder&) = delete;
    ~Decoder() { jpeg_destroy_decompress(&jpeg_); }

    bool read(std::string_view bytes, unsigned longestSide, unsigned enoughSide) {
        // A failure in any libjpeg call below comes back here with 1. The jump runs no
        // destructors, so no local in this method may need one.
        if (setjmp(failed_) != 0) return false;
        jpeg_create_decompress(&jpeg_);
        jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        // Has to come before the header is read, or the marker would be skipped.
        jpeg_save_markers(&jpeg_, kExifMarker, 0xffff);
        jpeg_read_header(&jpeg_, TRUE);

        // The size is known before any pixels are decoded, so an oversized picture costs little.
        // The scale is halved while the result stays large enough: with a side of 4000 and 1000
        // wanted, the denominator goes 1, 2, 4 and stops, as 4000 / 8 is only 500.
        const unsigned side = std::max(jpeg_.image_width, jpeg_.image_height);
        if (side > longestSide) return false;
        while (jpeg_.scale_denom < 8 && side / (2 * jpeg_.scale_denom) >= enoughSide) jpeg_.scale_denom *= 2;
        jpeg_.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg_);

        image_ = Image(static_cast<int>(jpeg_.output_width), static_cast<int>(jpeg_.output_height));
        for (int row = 0; row < image_.height; ++row) {
            auto* samples = reinterpret_cast<JSAMPROW>(&image_.at(0, row));
            jpeg_read_scanlines(&jpeg_, &samples, 1);
        }
        // `jpeg_finish_decompress` is left out because it would clear the marker list that
        // `takeImage` reads.
        return true;
    }

    Image takeImage() {
        const jpeg_saved_marker_ptr exif = jpeg_.marker_list;
        if (!exif) return std::move(image_);
        return upright(std::move(image_),
                       orientationIn({reinterpret_cast<const char*>(exif->data), exif->data_length}));
    }

private:
    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf failed_{};
    Image image_;
};

}  // namespace

std::optional<Image> decodeJpeg(std::string_view bytes, int longestSide, int enoughSide) {
    Decoder decoder;
    if (!decoder.read(bytes, longestSide, enoughSide)) return std::nullopt;
    return decoder.takeImage();
}

}  // namespace lullamoor

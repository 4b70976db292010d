/*
 * Turns a string into an image in three steps: Pango lays it out with a list of font families, the
 * box that holds its lines and ink is measured, and cairo paints the coverage that is then copied
 * pixel by pixel. The font map and context are made at the first text that can be drawn and are
 * kept for later ones, while the layout and surface last for one call. Wrappers release the C
 * objects on every way out.
 */
#include "engine/text/PangoRasterizer.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "engine/image/Png.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr float kLargestSize = 1024;

struct StandIn {
    const char* family;
    const char* installed;
};
constexpr StandIn kStandIns[]{
    {"Arial", "Liberation Sans"}, {"Calibri", "Carlito"}, {"Aparajita", "Comic Neue"}};
constexpr const char* kFallbacks = ",Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,WenQuanYi Micro Hei";

// The release function is part of the type: the constant converts to a function pointer, which
// unique_ptr calls as its deleter. A null pointer is not released.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// Pango tries the families from left to right, so the fallbacks serve just the characters that the
// first one lacks. "Calibri" gives "Carlito,Noto Sans,…", and a family that is not in the table
// stays first under its own name.
std::string familiesFor(const std::string& family) {
    const auto* standIn = std::ranges::find(kStandIns, family, &StandIn::family);
    return (standIn == std::end(kStandIns) ? family : standIn->installed) + kFallbacks;
}

Owned<PangoLayout, g_object_unref> layOut(PangoContext* context, const std::string& text,
                                          const std::string& family, float size) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), familiesFor(family).c_str());
    // An absolute size is in device units rather than points, so the screen's resolution does not
    // change it.
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);

    // Pango expects valid UTF-8, so broken bytes are replaced first. The copy ends in a null,
    // which is why the length can be given as -1 below.
    const Owned<char, g_free> validText(g_utf8_make_valid(text.data(), std::ssize(text)));
    Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout.get(), validText.get(), -1);
    return layout;
}

/// The lines' box, grown evenly to hold any ink that overhangs it, so that the text stays centred.
PangoRectangle boxOf(PangoLayout* layout) {
    PangoRectangle ink, lines;
    pango_layout_get_pixel_extents(layout, &ink, &lines);
    // The larger overhang counts for both sides, plus one pixel of margin. With lines from 0 to
    // 100 and ink from -3 to 102, the overhangs are 3 and 2, so `side` is 4 and the box runs from
    // -4 to 104.
    const int side = 1 + std::max({0, lines.x - ink.x, ink.x + ink.width - lines.x - lines.width});
    const int end = 1 + std::max({0, lines.y - ink.y, ink.y + ink.height - lines.y - lines.height});
    // The clamp shortens a box that is too large from its far edges, as its left and top stay
    // where they were.
    return {lines.x - side, lines.y - end, std::clamp(lines.width + 2 * side, 1, kLongestPictureSide),
            std::clamp(lines.height + 2 * end, 1, kLongestPictureSide)};
}

Image paint(PangoLayout* layout) {
    const PangoRectangle box = boxOf(layout);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, box.width, box.height));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    // Puts the box's top left corner on the surface's first pixel: a box that starts at -4 moves
    // the pen to 4.
    cairo_move_to(pen.get(), -box.x, -box.y);
    pango_cairo_show_layout(pen.get(), layout);
    // Cairo may still hold back drawing, so it must be flushed before the bytes are read directly.
    cairo_surface_flush(surface.get());

    const unsigned char* coverage = cairo_image_surface_get_data(surface.get());
    // A surface that could not be made has no data, and the text becomes an empty image.
    if (!coverage) return {};
    // Rows can be padded, so the next row is found by the stride and not by the width.
    const int stride = cairo_image_surface_get_stride(surface.get());
    Image image(box.width, box.height);
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            image.at(column, row) = Pixel::of({}, coverage[row * stride + column]);
        }
    }
    return image;
}

}  // namespace

struct PangoRasterizer::Fonts {
    // The map must be declared before the context, which is created from it.
    Owned<PangoFontMap, g_object_unref> map{pango_cairo_font_map_new()};
    Owned<PangoContext, g_object_unref> context{pango_font_map_create_context(map.get())};

    Fonts() {
        // Labels get scaled and turned, so the desktop's hinting and subpixel order must not reach them.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context.get(), options.get());
    }
};

PangoRasterizer::PangoRasterizer() = default;

PangoRasterizer::~PangoRasterizer() = default;

Image PangoRasterizer::rasterize(const std::string& text, const std::string& family, float size) {
    // Written so that a size that is not a number is turned away too, as it fails every
    // comparison.
    if (text.empty() || !(size >= 1)) return {};
    if (!fonts_) fonts_ = std::make_unique<Fonts>();

    const auto layout = layOut(fonts_->context.get(), text, family, std::min(size, kLargestSize));
    // A missing glyph is only reported; the text is still painted.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) reportMissing("a font for " + text);
    return paint(layout.get());
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig loses a few bytes, once, as it reads the system's configuration.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
#endif

/*
 * Turns text into outlines that fit a box, and draws captions and emoji. lettering() has the
 * shared Typesetter lay out the text at kOutlineSize and then works out how far to scale the
 * outlines. drawCaption() fits the text twice and paints the shape in layers from the shadow up to
 * the face; drawEmoji() scales a bitmap that is rendered once per glyph. Both public calls of the
 * Typesetter take its mutex, since one font map and one context serve all threads.
 */
#include "draw/Text.h"

#include "recipe/Model.h"
#include "recipe/Syntax.h"

#include <pango/pangocairo.h>

#include <mutex>

namespace art {
namespace {

/// Outlines are taken at one size and then scaled.
constexpr double kOutlineSize = 128;
/// The size of the emoji font's bitmaps.
constexpr double kEmojiSize = 109;

const Values kFaces = {{"sans", "Noto Sans CJK SC Bold"},
                       {"serif", "Noto Serif CJK SC Bold"},
                       {"regular", "Noto Sans CJK SC"},
                       {"emoji", "Noto Color Emoji"}};

struct Outline {
    // Shared because the shape made from it is a copyable function; the last copy frees the path.
    std::shared_ptr<cairo_path_t> path;
    Box ink;
};

/// Sets text with one font map for all threads, which take turns: loading the fonts costs more than waiting.
class Typesetter {
public:
    static Typesetter& getInstance()
    {
        static Typesetter instance;
        return instance;
    }

    /// `lineWidth` is 0 for lines that do not wrap.
    Outline outline(const std::string& text, const Font& font, double lineWidth = 0)
    {
        const std::scoped_lock lock(m_mutex);
        const Layout layout = set(text, font.face, kOutlineSize);
        // Pango counts in its own units, and -1 turns wrapping off.
        pango_layout_set_width(layout.get(), lineWidth > 0 ? int(lineWidth * PANGO_SCALE) : -1);
        // Breaks inside a word only when the word does not fit on a line by itself.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_line_spacing(layout.get(), font.wrap ? 0.95 : 0.82);
        pango_layout_set_alignment(layout.get(), font.align < 0.5   ? PANGO_ALIGN_LEFT
                                                 : font.align > 0.5 ? PANGO_ALIGN_RIGHT
                                                                    : PANGO_ALIGN_CENTER);
        // Cairo drops glyphs that lie far outside the surface, so this one has no bounds.
        const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
            cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy);
        const std::unique_ptr<cairo_t, void (*)(cairo_t*)> pen(cairo_create(surface.get()), cairo_destroy);
        pango_cairo_layout_path(pen.get(), layout.get());
        double left = 0, top = 0, right = 0, bottom = 0;
        cairo_path_extents(pen.get(), &left, &top, &right, &bottom);
        // The path is copied because the pen and its surface are gone once this returns. The box
        // follows the ink, so text of blanks alone has no width.
        return {{cairo_copy_path(pen.get()), cairo_path_destroy}, {left, top, right - left, bottom - top}};
    }

    // The reference stays good after the lock is released: a map does not move its entries, and
    // none is erased.
    const Image& emoji(const std::string& glyph)
    {
        const std::scoped_lock lock(m_mutex);
        if (const auto known = m_emoji.find(glyph); known != m_emoji.end())
            return known->second;
        const Layout layout = set(glyph, "emoji", kEmojiSize);
        int width = 0, height = 0;
        pango_layout_get_pixel_size(layout.get(), &width, &height);
        Image image(width + 1, height + 1);
        const Canvas canvas(image);
        cairo_set_source_rgb(canvas.context(), 1, 1, 1);
        pango_cairo_show_layout(canvas.context(), layout.get());
        // A negative inset adds a pixel on every side, so the glyph keeps a transparent rim.
        return m_emoji.emplace(glyph, image.cropped(image.inkBounds().inset(-1))).first->second;
    }

private:
    using Layout = std::unique_ptr<PangoLayout, void (*)(void*)>;

    Typesetter()
    {
        const std::unique_ptr<cairo_font_options_t, void (*)(cairo_font_options_t*)> options(
            cairo_font_options_create(), cairo_font_options_destroy);
        // Hinting would bend the outlines to the pixel grid of this one size, which would show
        // once they are scaled.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(m_context.get(), options.get());
        // Chinese and Japanese share character codes but not all letter forms; the language
        // selects the simplified Chinese ones.
        pango_context_set_language(m_context.get(), pango_language_from_string("zh-cn"));
    }

    Layout set(const std::string& text, const std::string& face, double size)
    {
        if (!kFaces.contains(face))
            throw BadValue("unknown font '" + face + "'");
        const std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)> description(
            pango_font_description_from_string(kFaces.at(face).c_str()), pango_font_description_free);
        // An absolute size is in pixels and does not depend on a screen resolution.
        pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
        Layout layout(pango_layout_new(m_context.get()), g_object_unref);
        pango_layout_set_font_description(layout.get(), description.get());
        pango_layout_set_text(layout.get(), text.c_str(), -1);
        // Refused here, since Pango would otherwise draw placeholder boxes for the missing
        // characters.
        if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
            throw BadValue("no font has all the characters of '" + text + "'");
        return layout;
    }

    std::mutex m_mutex;
    // Has to stay above the context, which is created from it: members are initialised in the
    // order they are declared.
    std::unique_ptr<PangoFontMap, void (*)(void*)> m_fonts{pango_cairo_font_map_new(), g_object_unref};
    std::unique_ptr<PangoContext, void (*)(void*)> m_context{pango_font_map_create_context(m_fonts.get()),
                                                             g_object_unref};
    std::map<std::string, Image> m_emoji;
};

} // namespace

Lettering lettering(const std::string& text, const Box& box, const Font& font)
{
    constexpr double kWrappedSize = 22;
    // Keeps a dash or a dot from being blown up to the height of the box.
    constexpr double kLeastHeight = 0.74 * kOutlineSize;
    const Lettering nothing{[](cairo_t*) {}};
    if (text.empty() || box.w <= 0 || box.h <= 0)
        return nothing;
    // Without a given size, a single line may grow to twice the height of the box, so that the
    // other limits normally decide.
    const double largest = font.size > 0 ? font.size : font.wrap ? kWrappedSize : box.h * 2;
    Typesetter& typesetter = Typesetter::getInstance();
    // The wrapping width is converted to the outline's scale: a box of 220 pixels at size 22
    // becomes 1280.
    const Outline outline = typesetter.outline(text, font, font.wrap ? box.w * kOutlineSize / largest : 0);
    if (outline.ink.w <= 0)
        return nothing;
    const Box gauge = font.gauge.empty() ? outline.ink : typesetter.outline(font.gauge, font).ink;
    // The smallest limit wins: the wanted size, the height, or the width once the letters are
    // narrowed as far as allowed. In a box of 100 x 40, ink 250 wide and 80 high gives 1.25 or
    // less for none but the height and width: 0.42 and 0.47, so 0.42.
    const double scaleY = std::min(
        {largest / kOutlineSize, box.h / std::max(gauge.h, kLeastHeight), box.w / outline.ink.w / font.narrowest});
    // Narrows the letters where the width is still too small. In that example 100 / 250 gives 0.4,
    // about 95% of the upright scale.
    const double scaleX = std::min(scaleY, box.w / outline.ink.w);
    const Shape shape = [=, align = font.align](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, box.at(align, 0).x, box.centre().y);
        cairo_scale(cr, scaleX, scaleY);
        // Cairo applies the last transformation first: the outline moves to the origin by its
        // aligned edge and the gauge's middle, is scaled there, and then goes to its place in the
        // box.
        cairo_translate(cr, -outline.ink.at(align, 0).x, -gauge.centre().y);
        cairo_append_path(cr, outline.path.get());
        cairo_restore(cr);
    };
    return {shape, scaleY * kOutlineSize};
}

Color edgeFor(Color color)
{
    // A dark colour has no darker shade left that would stand out, so it gets a light edge.
    return color.luminance() < 0.25 ? art::color("cream") : color.darker(0.74);
}

void drawCaption(Canvas& canvas, const std::string& text, const Box& box, Color color, Color edge, Font font)
{
    // The first fit serves only to find the size. Size 40 gives a rim of 2.6 and a drop of 1.56.
    const double rim = std::clamp(lettering(text, box, font).size * 0.065, 1.1, 6.0);
    const double drop = rim * 0.6;
    // The second fit leaves room for the rim all round and for the shadow below: one rim stays
    // free at the top, and one rim plus the drop at the bottom.
    const auto [shape, size] = lettering(text, box.inset(rim, rim + drop / 2).moved(0, -drop / 2), font);
    cairo_save(canvas.context());
    cairo_translate(canvas.context(), 0, drop);
    canvas.stroke(shape, edge.darker(0.5).faded(0.65), rim * 2);
    cairo_restore(canvas.context());
    // Twice the rim, because half of a stroke falls inside the letters, where the face covers it.
    canvas.stroke(shape, edge, rim * 2);
    const Paint face = downwards({color.lighter(0.85), color.lighter(0.4), color.lighter(0.08), color.darker(0.07)});
    canvas.fill(shape, face);
    // Thickens the strokes of large lettering, which has the room for it.
    if (size > 30)
        canvas.stroke(shape, face, size * 0.018);
}

void drawCaption(Canvas& canvas, const std::string& text, const Box& box, Color color, const Font& font)
{
    drawCaption(canvas, text, box, color, edgeFor(color), font);
}

void drawEmoji(Canvas& canvas, const std::string& glyph, const Box& box, bool stretch)
{
    if (glyph.empty())
        return;
    const Image& image = Typesetter::getInstance().emoji(glyph);
    const double scale = std::min(box.w / image.width(), box.h / image.height());
    canvas.draw(image, stretch ? box : Box::around(box.centre(), image.width() * scale, image.height() * scale));
}

} // namespace art

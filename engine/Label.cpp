/*
 * Draws text from the system font (Label) or from a strip of picture cells (AtlasLabel). A Label
 * works in two stages. Label::layOut() runs when text, font size, weight or dimensions change; it
 * breaks the text into m_lines, measures them in design units and sets the node's size.
 * Label::draw() then makes the line pictures in device pixels, and makes them again when
 * m_rasterSize no longer matches. Alignment, outline and shadow take effect without a new layout.
 */
#include "engine/Label.h"

#include "engine/Caches.h"
#include "engine/Fonts.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace engine {
namespace {

constexpr float kLineSpacing = 1.25f;
/// The middle of a Chinese character lies this share of the font size below the middle of the font's line box.
constexpr float kGlyphDrop = 0.056f;
/// More than any screen shows on one line; it bounds the work and the picture for a hostile text.
constexpr size_t kLongestLine = 256;

int pixelSize(float fontSize)
{
    // Rounds, then keeps the result within 1 to 512, so it is never 0; layOut() uses 0 to mark
    // missing pictures.
    return static_cast<int>(std::clamp(std::lround(fontSize), 1L, 512L));
}

float lineHeightOf(float fontSize)
{
    return std::ceil(fontSize * kLineSpacing);
}

bool isWordCharacter(char32_t character)
{
    // Covers ASCII punctuation too, so a comma or bracket stays with its Latin word. Letters
    // beyond ASCII do not count.
    return character > U' ' && character < 0x7F;
}

/// Chinese breaks anywhere except before closing punctuation; Latin words stay whole where they can. With
/// `atClause`, a line that would end within a clause ends after the clause mark instead, when one lies in its last
/// third: "请|输入密码" reads worse than "，|请输入密码".
size_t breakPoint(std::u32string_view text, size_t fitting, bool atClause)
{
    constexpr std::u32string_view kClosing = U"，。、；：！？）》”’";
    constexpr std::u32string_view kClauseEnds = U"，。；：！？";
    if (fitting >= text.size())
        return text.size();
    size_t end = fitting;
    // Steps back while the break would split a word or start the next line with a closing mark. In
    // "hello world" with 8 characters fitting, it goes from 8 to 6, just before the "w".
    while (end > 0 && ((isWordCharacter(text[end]) && isWordCharacter(text[end - 1])) ||
                       kClosing.find(text[end]) != kClosing.npos))
        --end;
    // A word longer than the line is cut where it stops fitting. At least one character is taken,
    // or breakParagraph() would never end on a very narrow width.
    if (end == 0)
        return std::max<size_t>(fitting, 1);
    if (atClause && kClauseEnds.find(text[end - 1]) == kClauseEnds.npos) {
        const size_t clause = text.substr(0, end).find_last_of(kClauseEnds);
        // With `end` at 10, a clause mark at index 6 or later moves the break to just behind it;
        // an earlier one would leave the line too short.
        if (clause != text.npos && clause + 1 >= end - end / 3)
            return clause + 1;
    }
    return end;
}

std::vector<std::string> breakParagraph(std::u32string_view rest, int size, bool bold, float width, bool atClause)
{
    std::vector<std::string> lines;
    // The body runs once even for an empty paragraph, so blank lines survive. Without a width it
    // runs just once, and what lies beyond the longest line is dropped.
    do {
        const auto head = rest.substr(0, kLongestLine);
        const size_t end = width > 0
                               ? breakPoint(head, service<Fonts>().fitting(toUtf8(head), size, bold, width), atClause)
                               : head.size();
        lines.push_back(toUtf8(head.substr(0, end)));
        // Spaces at the break do not open the next line. When nothing but spaces is left, the
        // search finds nothing and the minimum removes them all.
        rest.remove_prefix(std::min(rest.find_first_not_of(U' ', end), rest.size()));
    } while (width > 0 && !rest.empty());
    return lines;
}

std::vector<std::string> breakIntoLines(const std::string& text, int size, bool bold, float width)
{
    std::u32string characters = toUtf32(text);
    // Drops tabs and carriage returns among others, so "\r\n" breaks a line just as "\n" does.
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });

    std::vector<std::string> lines;
    // An empty text has no paragraphs and so no lines, while "a\n" gives two lines, the second one
    // empty.
    for (const auto paragraph : std::views::split(characters, U'\n')) {
        const std::u32string_view whole(paragraph.begin(), paragraph.end());
        std::vector<std::string> broken = breakParagraph(whole, size, bold, width, false);
        // Ending lines at clauses is worth it only while it takes no more lines, which a box's height may not hold.
        if (broken.size() > 1) {
            std::vector<std::string> atClauses = breakParagraph(whole, size, bold, width, true);
            if (atClauses.size() == broken.size())
                broken = std::move(atClauses);
        }
        std::ranges::move(broken, std::back_inserter(lines));
    }
    return lines;
}

/// Moves an upright picture onto whole device pixels, where text is sharp.
Transform snapped(Transform transform, Vec2 corner)
{
    // With rotation or skew no shift could align the whole picture, so those transforms pass
    // unchanged. A corner landing at 10.3 moves by -0.3.
    if (transform.b == 0 && transform.c == 0) {
        const Vec2 pixel = transform.apply(corner);
        transform.tx += std::round(pixel.x) - pixel.x;
        transform.ty += std::round(pixel.y) - pixel.y;
    }
    return transform;
}

} // namespace

Label::Label(std::string text, float fontSize, Color color) : m_text(std::move(text)), m_fontSize(fontSize)
{
    setAnchor(kAnchorCenter);
    setColor(color);
    setOpacity(color.a);
    layOut();
}

void Label::setText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    layOut();
}

void Label::setFontSize(float fontSize)
{
    if (std::exchange(m_fontSize, fontSize) != fontSize)
        layOut();
}

void Label::setBold(bool bold)
{
    if (std::exchange(m_bold, bold) != bold)
        layOut();
}

void Label::setDimensions(Size dimensions)
{
    if (std::exchange(m_dimensions, dimensions) != dimensions)
        layOut();
}

void Label::setAlignment(Align horizontal, VerticalAlign vertical)
{
    // Alignment changes neither the line breaks nor the size; linesBox() and draw() read it
    // afresh.
    m_align = horizontal;
    m_verticalAlign = vertical;
}

void Label::setOutline(Color color, float width)
{
    m_outlineColor = color;
    m_outlineWidth = width;
}

void Label::setShadow(Color color, Vec2 offset)
{
    m_shadowColor = color;
    m_shadowOffset = offset;
}

Size Label::measure(const std::string& text, float fontSize, bool bold)
{
    return {service<Fonts>().width(text, pixelSize(fontSize), bold), lineHeightOf(fontSize)};
}

void Label::layOut()
{
    const float lineHeight = lineHeightOf(m_fontSize);
    auto texts = breakIntoLines(m_text, pixelSize(m_fontSize), m_bold, m_dimensions.width);
    // A line is kept when about three quarters of it fit: at a line height of 30, a box of 80
    // holds 2 lines and one of 83 holds 3. At least one line stays if there is text, and the inner
    // minimum keeps resize() from adding blank ones.
    if (m_dimensions.height > 0)
        texts.resize(
            std::min(texts.size(), std::max<size_t>(1, std::lround(m_dimensions.height / lineHeight - 0.25f))));

    m_lines.clear();
    // Forces the next draw() to make pictures for the new lines.
    m_rasterSize = 0;
    float widest = 0;
    for (auto& text : texts) {
        const float width = measure(text, m_fontSize, m_bold).width;
        widest = std::max(widest, width);
        m_lines.push_back({std::move(text), width});
    }
    setSize({m_dimensions.width > 0 ? m_dimensions.width : widest,
             m_dimensions.height > 0 ? m_dimensions.height : lineHeight * m_lines.size()});
}

Rect Label::linesBox() const
{
    float widest = 0;
    for (const Line& line : m_lines)
        widest = std::max(widest, line.width);
    // The kept lines may be slightly taller than the box; the minimum keeps the spare height from
    // going negative.
    const float height = std::min(size().height, lineHeightOf(m_fontSize) * m_lines.size());
    const float spareHeight = size().height - height;
    // The alignment values 0, 1 and 2, halved, give none, half or all of the spare room: a line of
    // 40 centred in 100 starts at 30. Since y points up, top alignment puts all spare height below
    // the lines.
    return {(size().width - widest) * static_cast<int>(m_align) / 2,
            spareHeight - spareHeight * static_cast<int>(m_verticalAlign) / 2, widest, height};
}

void Label::draw(Renderer& renderer, const Transform& transform, Color color)
{
    const int rasterSize = pixelSize(m_fontSize * renderer.pixelRatio());
    // The size is recorded before the work, so a line that cannot be drawn is not tried again on
    // every frame.
    if (std::exchange(m_rasterSize, rasterSize) != rasterSize) {
        for (Line& line : m_lines) {
            auto drawn = service<Fonts>().draw(line.text, rasterSize, m_bold);
            line.picture = drawn ? SpriteFrame::whole(std::make_shared<Texture>(std::move(drawn->ink))) : SpriteFrame();
            line.colours = drawn && drawn->colours
                               ? SpriteFrame::whole(std::make_shared<Texture>(std::move(*drawn->colours)))
                               : SpriteFrame();
        }
    }

    const float lineHeight = lineHeightOf(m_fontSize);
    const float spareHeight = size().height - lineHeight * m_lines.size();
    // Starts half a line above the text, as the loop steps down before it draws. One line of 30 at
    // the top of a box of 100 starts from 115 and is centred at 85.
    float middle = size().height - spareHeight * static_cast<int>(m_verticalAlign) / 2 + lineHeight / 2;
    for (const Line& line : m_lines) {
        middle -= lineHeight;
        // Comes after the step down, so a line without a picture still keeps its place.
        if (!line.picture)
            continue;
        // Converts the picture's height from device pixels to design units: 60 pixels rastered at
        // 48 for a font size of 24 become 30.
        const Size box{line.width, line.picture.rect.height * pixelSize(m_fontSize) / rasterSize};
        const Vec2 corner{(size().width - line.width) * static_cast<int>(m_align) / 2,
                          middle + m_fontSize * kGlyphDrop - box.height / 2};
        // Snapped once for the text itself; shadow and outline share the transform and so keep
        // their exact offsets from it.
        const Transform sharp = snapped(transform, corner);
        const auto stamp = [&](Vec2 offset, Color ink) {
            renderer.drawQuad(*line.picture.texture, line.picture.rect, {corner + offset, box}, sharp, {ink});
        };

        // Carries the opacity without the tint, so shadow, outline and coloured glyphs fade with
        // the label but keep their colours.
        const Color fade = kWhite.withAlpha(color.a);
        if (m_shadowColor.a > 0)
            stamp(m_shadowOffset, m_shadowColor * fade);
        // The outline is eight copies around a circle, drawn before the text so that it covers
        // their middle. The fade counts twice: at half opacity each copy has a quarter of its
        // alpha, while overlapping copies build up again.
        for (int degrees = 0; m_outlineWidth > 0 && degrees < 360; degrees += 45) {
            const float angle = toRadians(degrees);
            stamp(Vec2(std::cos(angle), std::sin(angle)) * m_outlineWidth, m_outlineColor * fade * fade);
        }
        stamp({}, color);
        if (line.colours)
            renderer.drawQuad(*line.colours.texture, line.colours.rect, {corner, box}, sharp, {fade});
    }
}

AtlasLabel::AtlasLabel(std::string text, const std::string& name, Size cell, char first) : m_text(std::move(text))
{
    setStrip(name, cell, first);
}

void AtlasLabel::setStrip(const std::string& name, Size cell, char first)
{
    m_strip = picture(name);
    m_cell = cell;
    m_first = first;
    // Sets the size for the new cell; the text is passed by value, so handing over the member
    // itself is fine.
    setText(m_text);
}

void AtlasLabel::setText(std::string text)
{
    m_text = std::move(text);
    // Counts bytes, so a character of several bytes in UTF-8 takes several cells.
    setSize({m_cell.width * m_text.size(), m_cell.height});
}

void AtlasLabel::draw(Renderer& renderer, const Transform& transform, Color color)
{
    // An empty cell would make the divisions below divide by zero.
    if (!m_strip || m_cell.empty())
        return;
    const int columns = static_cast<int>(m_strip.rect.width / m_cell.width);
    const int rows = static_cast<int>(m_strip.rect.height / m_cell.height);
    for (size_t i = 0; i < m_text.size(); ++i) {
        const int index = m_text[i] - m_first;
        // If not even one cell fits into the strip, the product is 0 and each character is skipped
        // here, before the remainder by `columns` is taken.
        if (index < 0 || index >= columns * rows)
            continue;
        // The integer division comes first and gives the row: index 7 in a strip of 4 columns is
        // column 3, row 1.
        const Vec2 offset{index % columns * m_cell.width, index / columns * m_cell.height};
        renderer.drawQuad(*m_strip.texture, {m_strip.rect.origin() + offset, m_cell}, {{i * m_cell.width, 0}, m_cell},
                          transform, {color});
    }
}

} // namespace engine

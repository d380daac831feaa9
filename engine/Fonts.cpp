/*
 * Finds a regular, a bold and an emoji font through fontconfig, maps their files into memory and
 * opens them with SDL_ttf on demand. Measuring and drawing both start in runsOf(), which cuts a
 * line into stretches for the text font or the emoji font, and both take the pixel width of a
 * stretch from runWidth(). Text fonts are kept by size and weight, while the emoji font is opened
 * once at a fixed size and its results are scaled.
 */
#include "engine/Fonts.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/SdlImage.h"
#include "engine/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

class Fonts::Font {
public:
    // SDL reads straight from the mapped bytes without copying them, so the Face must outlive the
    // Font. A failed open is logged and leaves `handle` null, which callers have to check.
    Font(const Face& face, int size)
        : handle(TTF_OpenFontIndexRW(SDL_RWFromConstMem(face.bytes.get(), static_cast<int>(face.size)), 1, size,
                                     face.index))
    {
        if (handle)
            TTF_SetFontHinting(handle, TTF_HINTING_LIGHT);
        else
            logResourceError("cannot open the font \"" + face.path + "\": " + TTF_GetError());
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font() { TTF_CloseFont(handle); }

    TTF_Font* const handle;
};

namespace {

/// The size that the emoji font is opened at: colour emoji fonts hold pictures of one size, which this one picks.
constexpr int kEmojiSize = 109;
/// Glue that keeps an emoji sequence together: the zero-width joiner and the emoji presentation selector.
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kEmojiSelector = 0xFE0F;

/// Copies the picture into the larger one with its top left corner at (left, top), clipping at the edges.
void paste(Image& into, const Image& picture, int left, int top)
{
    // A negative offset skips the part that sticks out: with top = -3 the loop starts at row 3 of
    // the picture, which lands on row 0. Pixels are replaced, not blended.
    for (int y = std::max(0, -top); y < picture.height && top + y < into.height; ++y) {
        for (int x = std::max(0, -left); x < picture.width && left + x < into.width; ++x)
            into.at(left + x, top + y) = picture.at(x, y);
    }
}

} // namespace

Fonts::Fonts()
    : m_regular(findFace("Noto Sans CJK SC:lang=zh-cn")), m_bold(findFace("Noto Sans CJK SC:lang=zh-cn:bold"))
{
    m_emoji = findFace("emoji");
    // Fontconfig answers with its nearest match even when nothing fits, so getting the text font's
    // file again means that there is no emoji font.
    if (m_emoji.path == m_regular.path)
        m_emoji = {};
    TTF_Init();
}

Fonts::~Fonts()
{
    // Fonts have to be closed before TTF_Quit(); left to the members' own destructors they would
    // be closed after it.
    m_fonts.clear();
    m_emojiFont.reset();
    TTF_Quit();
}

Fonts::Face Fonts::findFace(const char* name)
{
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy);
    // FcFontMatch() expects a pattern that has been through both substitutions.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);

    Face face;
    FcChar8* path = nullptr;
    // The string belongs to `match`, so it is copied before that goes. Without a match the path
    // stays empty, the open below fails and the face has no bytes.
    if (match && FcPatternGetString(match.get(), FC_FILE, 0, &path) == FcResultMatch) {
        face.path = reinterpret_cast<const char*>(path);
        // One file can hold several fonts; the index says which of them matched.
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
    }
    if (const int file = ::open(face.path.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
        face.size = ::lseek(file, 0, SEEK_END);
        // The mapping outlives the closed descriptor. Copies of the face share it, and the last
        // one unmaps it with the size kept in the deleter.
        if (void* bytes = ::mmap(nullptr, face.size, PROT_READ, MAP_PRIVATE, file, 0); bytes != MAP_FAILED)
            face.bytes = {bytes, [size = face.size](void* mapped) { ::munmap(mapped, size); }};
        ::close(file);
    }
    return face;
}

Fonts::Font& Fonts::font(int size, bool bold)
{
    // The first request for a size and weight leaves a null entry here, filled below. A font that
    // failed to open is kept too, so it is neither retried nor logged again.
    auto& entry = m_fonts[{size, bold}];
    if (!entry)
        entry = std::make_unique<Font>(bold ? m_bold : m_regular, size);
    return *entry;
}

Fonts::Font* Fonts::emoji()
{
    if (!m_emoji.bytes)
        return nullptr;
    if (!m_emojiFont)
        m_emojiFont = std::make_unique<Font>(m_emoji, kEmojiSize);
    // The failed Font stays in place, so later calls return null without trying again.
    return m_emojiFont->handle ? m_emojiFont.get() : nullptr;
}

std::vector<Fonts::Run> Fonts::runsOf(const std::string& line, int size, bool bold)
{
    TTF_Font* text = font(size, bold).handle;
    Font* pictures = nullptr;
    std::vector<Run> runs;
    for (const char32_t character : toUtf32(line)) {
        bool fromEmoji = false;
        // The text font comes first: the emoji font is asked only for what it lacks. A character
        // that neither has stays with the text, and so does everything when the text font did not
        // open.
        if (text && !TTF_GlyphIsProvided32(text, character)) {
            if (!pictures)
                pictures = emoji();
            fromEmoji = pictures && TTF_GlyphIsProvided32(pictures->handle, character);
        }
        // These two follow the emoji before them even if the text font has them, or the sequence
        // would fall apart. If only the emoji font has U+1F600, then "a", U+1F600, U+FE0F, "b"
        // becomes three runs of 1, 2 and 1 characters.
        if (!runs.empty() && runs.back().fromEmoji && (character == kJoiner || character == kEmojiSelector))
            fromEmoji = true;
        if (runs.empty() || runs.back().fromEmoji != fromEmoji)
            runs.push_back({.fromEmoji = fromEmoji});
        runs.back().text += toUtf8(std::u32string_view(&character, 1));
        // Counts code points, not the bytes of `text`; fitting() compares it with SDL_ttf's count
        // of characters.
        ++runs.back().characters;
    }
    return runs;
}

float Fonts::emojiScale(int size)
{
    // An emoji as tall as the font's capitals and a little more, as the text font's own symbols are.
    constexpr float kEmojiHeight = 1.15F;
    Font* pictures = emoji();
    const int height = pictures ? TTF_FontHeight(pictures->handle) : 0;
    // For size 20 and an emoji font 115 pixels high this is 1.15 * 20 / 115 = 0.2.
    return height > 0 ? kEmojiHeight * static_cast<float>(size) / static_cast<float>(height) : 0;
}

float Fonts::runWidth(const Run& run, int size, bool bold)
{
    int pixels = 0;
    if (!run.fromEmoji) {
        if (TTF_Font* handle = font(size, bold).handle)
            TTF_SizeUTF8(handle, run.text.c_str(), &pixels, nullptr);
        return static_cast<float>(pixels);
    }
    // emoji() is not null here, because runsOf() marks a run as emoji only after finding that
    // font. At a scale of 0.2, 136 measured pixels become 27.
    TTF_SizeUTF8(emoji()->handle, run.text.c_str(), &pixels, nullptr);
    return std::round(static_cast<float>(pixels) * emojiScale(size));
}

float Fonts::width(const std::string& line, int size, bool bold)
{
    float pixels = 0;
    for (const Run& run : runsOf(line, size, bold))
        pixels += runWidth(run, size, bold);
    return pixels;
}

size_t Fonts::fitting(const std::string& line, int size, bool bold, float width)
{
    size_t count = 0;
    for (const Run& run : runsOf(line, size, bold)) {
        if (!run.fromEmoji) {
            int fits = 0;
            // Without a font `fits` stays 0, and the line ends before this run.
            if (TTF_Font* handle = font(size, bold).handle)
                TTF_MeasureUTF8(handle, run.text.c_str(), static_cast<int>(width), nullptr, &fits);
            if (static_cast<size_t>(fits) < run.characters)
                return count + fits;
        } else {
            // Emoji one by one, so that a line breaks between them.
            float taken = 0;
            size_t fits = 0;
            for (const char32_t character : toUtf32(run.text)) {
                taken += runWidth({toUtf8(std::u32string_view(&character, 1)), 1, true}, size, bold);
                if (taken > width)
                    return count + fits;
                ++fits;
            }
        }
        count += run.characters;
        // The next run gets what is left: of a width of 100, a run of 60 leaves 40.
        width -= runWidth(run, size, bold);
    }
    return count;
}

std::optional<Fonts::Drawn> Fonts::draw(const std::string& line, int size, bool bold)
{
    TTF_Font* handle = font(size, bold).handle;
    if (!handle)
        return std::nullopt;
    const auto inWhite = [](TTF_Font* face, const std::string& text) {
        return imageOf([&] { return TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}); });
    };
    const std::vector<Run> runs = runsOf(line, size, bold);
    // A line without emoji is rendered in one piece and keeps the size that SDL_ttf gives it. An
    // empty line has no runs, so it comes this way too and yields nothing.
    if (std::ranges::none_of(runs, &Run::fromEmoji)) {
        auto ink = inWhite(handle, line);
        return ink ? std::optional(Drawn{std::move(*ink), std::nullopt}) : std::nullopt;
    }

    int lineWidth = 0;
    for (const Run& run : runs)
        lineWidth += static_cast<int>(runWidth(run, size, bold));
    const int lineHeight = TTF_FontHeight(handle);
    if (lineWidth <= 0 || lineHeight <= 0)
        return std::nullopt;
    Drawn drawn{Image(lineWidth, lineHeight), Image(lineWidth, lineHeight)};
    const float scale = emojiScale(size);
    int left = 0;
    for (const Run& run : runs) {
        const int width = static_cast<int>(runWidth(run, size, bold));
        if (!run.fromEmoji) {
            if (auto ink = inWhite(handle, run.text))
                paste(drawn.ink, *ink, left, 0);
        } else if (auto picture = inWhite(emoji()->handle, run.text); picture && width > 0) {
            // At least one pixel, since a small scale could round the height to 0.
            const int height = std::max(1, static_cast<int>(std::round(picture->height * scale)));
            // An emoji font without colours draws in white like the text, and is tinted with it.
            const bool coloured = std::ranges::any_of(
                picture->pixels, [](Color pixel) { return pixel.a > 0 && (pixel.r != pixel.g || pixel.g != pixel.b); });
            // Centred in the line: a picture 23 high in a line of 30 starts at row 3. A taller one
            // gets a negative offset, and paste() clips it.
            paste(coloured ? *drawn.colours : drawn.ink, picture->scaled(width, height), left,
                  (lineHeight - height) / 2);
        }
        // Moves on even when a run could not be rendered, so the later runs keep their places.
        left += width;
    }
    if (std::ranges::none_of(drawn.colours->pixels, [](Color pixel) { return pixel.a > 0; }))
        drawn.colours.reset();
    return drawn;
}

} // namespace engine

#include "engine/Fonts.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/SdlImage.h"

namespace engine {

class Fonts::Font {
public:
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

Fonts::Fonts() : m_regular(findFace(false)), m_bold(findFace(true))
{
    TTF_Init();
}

Fonts::~Fonts()
{
    m_fonts.clear();
    TTF_Quit();
}

Fonts::Face Fonts::findFace(bool bold)
{
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const char* name = bold ? "Noto Sans CJK SC:lang=zh-cn:bold" : "Noto Sans CJK SC:lang=zh-cn";
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);

    Face face;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match.get(), FC_FILE, 0, &path) == FcResultMatch) {
        face.path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
    }
    if (const int file = ::open(face.path.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
        face.size = ::lseek(file, 0, SEEK_END);
        if (void* bytes = ::mmap(nullptr, face.size, PROT_READ, MAP_PRIVATE, file, 0); bytes != MAP_FAILED)
            face.bytes = {bytes, [size = face.size](void* mapped) { ::munmap(mapped, size); }};
        ::close(file);
    }
    return face;
}

Fonts::Font& Fonts::font(int size, bool bold)
{
    auto& entry = m_fonts[{size, bold}];
    if (!entry)
        entry = std::make_unique<Font>(bold ? m_bold : m_regular, size);
    return *entry;
}

float Fonts::width(const std::string& line, int size, bool bold)
{
    int pixels = 0;
    if (TTF_Font* handle = line.empty() ? nullptr : font(size, bold).handle)
        TTF_SizeUTF8(handle, line.c_str(), &pixels, nullptr);
    return static_cast<float>(pixels);
}

size_t Fonts::fitting(const std::string& line, int size, bool bold, float width)
{
    int count = 0;
    if (TTF_Font* handle = font(size, bold).handle)
        TTF_MeasureUTF8(handle, line.c_str(), static_cast<int>(width), nullptr, &count);
    return count;
}

std::optional<Image> Fonts::draw(const std::string& line, int size, bool bold)
{
    TTF_Font* handle = font(size, bold).handle;
    if (!handle)
        return std::nullopt;
    return imageOf([&] { return TTF_RenderUTF8_Blended(handle, line.c_str(), {255, 255, 255, 255}); });
}

} // namespace engine

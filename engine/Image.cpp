/*
 * Turns PNG and JPEG files, raw RGBA bytes and SDL surfaces into a plain vector of pixels, and
 * scales, greys or saves it. load() reads a file and passes it to decode(), which checks the
 * header before SDL_image may allocate anything, and imageOf() then copies the surface into an
 * Image. Creating and saving surfaces happens under one mutex, while scaling and greying touch
 * only the pixels.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <mutex>

#include <SDL_image.h>

#include "engine/Files.h"
#include "engine/SdlImage.h"

namespace engine {
namespace {

constexpr uint32_t kLongestSide = 8192;

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, FreeSurface>;

std::mutex surfaceMutex;

// Reads up to `count` bytes, most significant first: 01 02 gives 258. Past the end there are fewer
// bytes or none, which gives 0 rather than an exception.
uint32_t bigEndian(std::string_view bytes, size_t offset, size_t count)
{
    uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), count))
        value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

// The sides are read from the header first, because a tiny file can declare gigabytes of pixels.

bool isSanePng(std::string_view bytes)
{
    // The width is at offset 16 and the height at 20, after the signature and the first chunk's
    // length and type. Asking for the end chunk turns away files that were cut short.
    return bytes.starts_with("\x89PNG") && bytes.rfind("IEND") != bytes.npos &&
           std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)) <= kLongestSide;
}

bool isSaneJpeg(std::string_view bytes)
{
    if (!bytes.starts_with("\xFF\xD8"))
        return false;
    // Walks the segments. A length counts its own two bytes but not the marker: a segment at 2
    // with length 16 is followed by one at 20. Past the end bigEndian() gives 0, which stops the
    // loop.
    for (size_t at = 2; bigEndian(bytes, at, 1) == 0xFF; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = bigEndian(bytes, at + 1, 1);
        // C4, C8 and CC lie in the range of the frame markers but do not start a frame.
        const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // Marker, length and one byte of precision come first, then the height and the width.
        if (startsFrame)
            return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2)) <= kLongestSide;
    }
    return false;
}

void startCodecs()
{
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

/// The mean of a block of pixels, weighted by alpha so that invisible colours do not bleed in.
Color average(const Image& image, int left, int top, int right, int bottom)
{
    uint64_t red = 0, green = 0, blue = 0, alpha = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Color pixel = image.at(x, y);
            red += pixel.r * pixel.a;
            green += pixel.g * pixel.a;
            blue += pixel.b * pixel.a;
            alpha += pixel.a;
        }
    }
    // Nothing visible in the block, and no weight to divide by.
    if (alpha == 0)
        return kTransparent;
    const auto share = [](uint64_t sum, uint64_t count) { return static_cast<uint8_t>(sum / count); };
    // Colours are divided by the alpha sum, alpha by the number of pixels: opaque red beside a
    // transparent pixel gives pure red with alpha 127.
    return {share(red, alpha), share(green, alpha), share(blue, alpha), share(alpha, (right - left) * (bottom - top))};
}

} // namespace

std::optional<Image> imageOf(const std::function<SDL_Surface*()>& makeSurface)
{
    // Held while makeSurface() runs, so that function must not call imageOf() itself.
    const std::lock_guard lock(surfaceMutex);
    SdlSurface surface(makeSurface());
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || surface->w <= 0 || surface->h <= 0)
        return std::nullopt;
    Image image(surface->w, surface->h);
    const auto* rows = static_cast<const char*>(surface->pixels);
    // Row by row, because a surface may pad its rows: the pitch can exceed width * 4.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.at(0, y), rows + y * surface->pitch, image.width * sizeof(Color));
    return image;
}

Image::Image(int columns, int rows, Color fill)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill)
{
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    if (!isSanePng(bytes) && !isSaneJpeg(bytes))
        return std::nullopt;
    startCodecs();
    return imageOf(
        [bytes] { return IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1); });
}

std::optional<Image> Image::load(const std::string& name)
{
    const auto bytes = files().read(name);
    return bytes ? decode(*bytes) : std::nullopt;
}

std::optional<Image> Image::fromRgba(std::string_view bytes, int width, int height)
{
    // Dividing avoids the overflow that width * height could cause. For 2 by 2, 16 bytes give 16 /
    // 4 / 2 = 2 rows, which is enough; extra bytes are ignored.
    if (width <= 0 || height <= 0 || bytes.size() / sizeof(Color) / width < static_cast<size_t>(height))
        return std::nullopt;
    Image image(width, height);
    std::memcpy(image.pixels.data(), bytes.data(), image.pixels.size() * sizeof(Color));
    return image;
}

Image Image::scaled(int newWidth, int newHeight) const
{
    Image result(newWidth, newHeight);
    if (pixels.empty())
        return result;
    for (int y = 0; y < newHeight; ++y) {
        const int top = y * height / newHeight;
        // From 10 rows to 4, row 1 averages rows 2 to 4. When enlarging, a block could be empty,
        // so it gets at least one row and pixels repeat.
        const int bottom = std::max(top + 1, (y + 1) * height / newHeight);
        for (int x = 0; x < newWidth; ++x) {
            const int left = x * width / newWidth;
            result.at(x, y) = average(*this, left, top, std::max(left + 1, (x + 1) * width / newWidth), bottom);
        }
    }
    return result;
}

Image Image::grey() const
{
    Image result = *this;
    // Washed towards a middle grey as well, so that a black-on-white picture looks as disabled as a coloured one.
    constexpr int kFloor = 96;
    for (Color& pixel : result.pixels) {
        const int luma = (299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000;
        // Black becomes 96 and white 96 + 159 * 8 / 10 = 223; alpha stays as it was.
        pixel.r = pixel.g = pixel.b = static_cast<uint8_t>(kFloor + luma * (255 - kFloor) / 255 * 8 / 10);
    }
    return result;
}

bool Image::savePng(const std::string& path) const
{
    std::error_code ignored;
    // A failure here is not reported by itself; it shows when the file cannot be written.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    startCodecs();
    const std::lock_guard lock(surfaceMutex);
    // The surface borrows the pixels without copying them. SDL wants a mutable pointer, but saving
    // only reads.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                                width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine

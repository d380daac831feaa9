/*
 * Decodes pictures from memory, sending bytes that begin with "GIF" to giflib and the rest to the
 * engine's decoder. For a GIF, it walks the records to the wanted frame, checks the sizes and
 * paints the rows onto an image of the logical screen's size. Any failure on the way gives no
 * picture rather than part of one.
 */
#include "core/ImageData.h"

#include "engine/Files.h"

#include <gif_lib.h>

#include <algorithm>
#include <span>

namespace {

/// A few header bytes can announce gigabytes of pixels.
constexpr int kLongestEdge = 4096;

using Gif = std::unique_ptr<GifFileType, decltype([](GifFileType* gif) { DGifCloseFile(gif, nullptr); })>;

int readBytes(GifFileType* gif, GifByteType* target, int wanted)
{
    // `UserData` is the view given to `DGifOpen`; each read cuts its bytes off the front. With 10
    // bytes left and 16 wanted, it copies 10 and returns 10, which giflib takes as a failed read.
    auto& rest = *static_cast<std::string_view*>(gif->UserData);
    const size_t count = std::min(size_t(std::max(wanted, 0)), rest.size());
    std::copy_n(rest.begin(), count, target);
    rest.remove_prefix(count);
    return int(count);
}

bool isSaneSize(int width, int height)
{
    return width > 0 && height > 0 && width <= kLongestEdge && height <= kLongestEdge;
}

bool skipExtension(GifFileType& gif)
{
    int code = 0;
    GifByteType* block = nullptr;
    bool ok = DGifGetExtension(&gif, &code, &block) == GIF_OK;
    // An extension is a chain of blocks, and a null block ends it. All must be read for the next
    // record to be found.
    while (ok && block)
        ok = DGifGetExtensionNext(&gif, &block) == GIF_OK;
    return ok;
}

bool skipRaster(GifFileType& gif)
{
    int codeSize = 0;
    GifByteType* block = nullptr;
    // Reads the packed blocks as they are, up to the null block, which spares unpacking a frame
    // that is not shown.
    bool ok = DGifGetCode(&gif, &codeSize, &block) == GIF_OK;
    while (ok && block)
        ok = DGifGetCodeNext(&gif, &block) == GIF_OK;
    return ok;
}

/// Reads up to the raster of a frame without unpacking those before it.
bool seekFrame(GifFileType& gif, int frameIndex)
{
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(&gif, &record) == GIF_OK) {
        if (record == EXTENSION_RECORD_TYPE) {
            if (!skipExtension(gif))
                return false;
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(&gif) != GIF_OK)
            return false;
        // Stops with the frame's description read and its raster next, as `DGifGetLine` needs.
        if (frameIndex-- == 0)
            return true;
        if (!skipRaster(gif))
            return false;
    }
    return false;
}

/// The rows of a frame in the order in which the file holds them.
std::vector<int> storedRows(const GifImageDesc& image)
{
    struct Pass {
        int first;
        int step;
    };
    // Interlaced rows come in four passes: a height of 10 gives 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    const auto passes = image.Interlace ? std::vector<Pass>{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : std::vector<Pass>{{0, 1}};
    std::vector<int> rows;
    for (const Pass pass : passes) {
        for (int row = pass.first; row < image.Height; row += pass.step)
            rows.push_back(row);
    }
    return rows;
}

bool paintRow(engine::Image& frame, int left, int y, std::span<const GifPixelType> indices,
              const ColorMapObject& colours)
{
    for (int x = left; const GifPixelType index : indices) {
        // Checked even for pixels off the screen, so one index outside the palette rejects the
        // whole frame.
        if (index >= colours.ColorCount)
            return false;
        // A frame may reach past the screen on the right or below. GIF offsets are unsigned, so
        // the other two sides need no check.
        if (x < frame.width && y < frame.height) {
            const GifColorType colour = colours.Colors[index];
            frame.at(x, y) = {colour.Red, colour.Green, colour.Blue};
        }
        ++x;
    }
    return true;
}

} // namespace

std::optional<engine::Image> DecodeImageData(std::string_view bytes)
{
    return bytes.starts_with("GIF") ? DecodeMemoryGIF(bytes, 0) : engine::Image::decode(bytes);
}

std::optional<engine::Image> LoadImageFile(const std::string& path)
{
    const auto bytes = engine::files().read(path);
    return bytes ? DecodeImageData(*bytes) : std::nullopt;
}

std::shared_ptr<const engine::Texture> CreatewithImageData(std::string_view bytes)
{
    // Turns away replies that start like a web page before any decoding.
    if (bytes.starts_with("<!D") || bytes.starts_with("\r\n<"))
        return nullptr;
    auto image = DecodeImageData(bytes);
    return image ? std::make_shared<engine::Texture>(std::move(*image)) : nullptr;
}

std::optional<engine::Image> DecodeMemoryGIF(std::string_view bytes, int frameIndex)
{
    const Gif gif(DGifOpen(&bytes, readBytes, nullptr));
    // The screen size is checked here, before the image is allocated from it.
    if (!gif || frameIndex < 0 || !isSaneSize(gif->SWidth, gif->SHeight) || !seekFrame(*gif, frameIndex))
        return std::nullopt;
    const GifImageDesc& image = gif->Image;
    // A frame's own palette goes before the shared one.
    const ColorMapObject* colours = image.ColorMap ? image.ColorMap : gif->SColorMap;
    if (!colours || !isSaneSize(image.Width, image.Height))
        return std::nullopt;

    engine::Image frame(gif->SWidth, gif->SHeight);
    std::vector<GifPixelType> indices(image.Width);
    for (const int row : storedRows(image)) {
        if (DGifGetLine(gif.get(), indices.data(), image.Width) != GIF_OK ||
            !paintRow(frame, image.Left, image.Top + row, indices, *colours))
            return std::nullopt;
    }
    return frame;
}

/*
 * Turns an output into the bytes of its files. produce branches on the kind: a sound is
 * synthesized, a sheet gives a PNG and its property list, and the rest is one picture encoded by
 * the ending of its name. Both encoders write into memory and take their pixels in blue, green,
 * red order.
 */
#include "output/Formats.h"

#include "draw/Compose.h"
#include "output/Sheet.h"
#include "sound/Cues.h"

#include <cstdio>
#include <jpeglib.h>
#include <png.h>

#include <memory>

namespace art {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kPngCompression = 2;

std::string encodeJpeg(Image image)
{
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = image.width();
    jpeg.image_height = image.height();
    jpeg.input_components = sizeof(Pixel);
    // The fourth byte of each pixel is skipped, as JPEG has no alpha. The colours go in as they
    // are, so transparent parts look as if laid on black.
    jpeg.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height(); ++y) {
        JSAMPROW row = image.at(0, y).data();
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // jpeg_mem_dest allocates the buffer with malloc and leaves it to the caller. The returned
    // string copies the bytes before this owner frees them.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(bytes, &std::free);
    return {bytes, bytes + size};
}

// Undoes the multiplication of colours by alpha, since PNG stores them unmultiplied. With alpha
// 128 a channel of 64 becomes (64 * 255 + 64) / 128 = 128. Alpha 0 would divide by zero and 255
// changes nothing, so both are passed over.
Pixel withStraightAlpha(Pixel pixel)
{
    const int alpha = pixel[kAlpha];
    if (alpha != 0 && alpha != 255) {
        for (int channel : {kBlue, kGreen, kRed})
            pixel[channel] = std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha);
    }
    return pixel;
}

void appendBytes(png_structp png, png_bytep data, size_t size)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

} // namespace

std::string encodePng(const Image& image)
{
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendBytes, nullptr);
    png_set_compression_level(png, kPngCompression);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, image.width(), image.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // PNG wants red first, so libpng swaps the channels while it writes the rows.
    png_set_bgr(png);
    std::vector<Pixel> row(image.width());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            row[x] = withStraightAlpha(image.at(x, y));
        png_write_row(png, row[0].data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::vector<std::string> produce(const Output& output)
{
    if (output.kind == Output::Kind::Sound)
        return {locate(output.where, [&] { return synthesize(output.sound.values); })};
    if (output.kind == Output::Kind::Sheet) {
        const Sheet sheet = locate(output.where, [&] { return packSheet(output); });
        return {encodePng(sheet.texture), sheet.description};
    }
    Image image = drawPicture(output.pictures[0]);
    return {output.name.ends_with(".jpg") ? encodeJpeg(std::move(image)) : encodePng(image)};
}

} // namespace art

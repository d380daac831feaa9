/*
 * Works on pixels whose colours are already multiplied by their alpha, which is why results are
 * held to the alpha and tints are scaled by it. Areas outside an image are cut off or left blank
 * when copying, and the blur goes through blurAndTranspose() four times.
 */
#include "draw/Image.h"

namespace art {
namespace {

uint8_t toByte(double value, double most = 255)
{
    // The half makes the cut to a whole number round to the nearest: 127.6 becomes 128.
    return std::clamp(value, 0.0, most) + 0.5;
}

} // namespace

Box Image::inkBounds() const
{
    int left = m_width, top = m_height, right = 0, bottom = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (at(x, y)[kAlpha] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // Right and bottom lie one past the last inked pixel, so a right of 0 means that there was no
    // ink.
    return right == 0 ? Box{} : Box{double(left), double(top), double(right - left), double(bottom - top)};
}

Image Image::cropped(const Box& area) const
{
    Image part(area.w, area.h);
    part.paste(*this, -area.x, -area.y);
    return part;
}

void Image::paste(const Image& source, int left, int top)
{
    // Pixels are replaced, not blended. With left at -3, a source 10 wide starts from its column 3
    // and gives at most 7 columns.
    const int first = std::max(0, left);
    const int count = std::min(m_width, left + source.m_width) - first;
    for (int y = std::max(0, top); count > 0 && y < std::min(m_height, top + source.m_height); ++y)
        std::copy_n(&source.at(first - left, y - top), count, &at(first, y));
}

void Image::blur(double radius)
{
    // Two box filters in each direction are close enough to a bell curve.
    const int whole = std::max(1L, std::lround(radius));
    // Each pass also swaps the axes, so each size runs once per direction and the fourth pass
    // restores the layout. Radius 5 runs 2, 2, 3, 3 and spreads 5 pixels each way.
    for (int pass : {whole / 2, whole / 2, (whole + 1) / 2, (whole + 1) / 2})
        blurAndTranspose(pass);
}

void Image::blurAndTranspose(int radius)
{
    Image result(m_height, m_width);
    const float share = 1.0f / (2 * radius + 1);
    for (int y = 0; y < m_height; ++y) {
        std::array<int, 4> sum{};
        // Starting 2 * radius early fills the sliding sum before the first pixel is written; after
        // that, one pixel enters and one leaves at each step. Beyond the border the edge pixel
        // repeats.
        for (int x = -2 * radius; x < m_width; ++x) {
            const Pixel& entering = at(std::clamp(x + radius, 0, m_width - 1), y);
            for (int channel = 0; channel < 4; ++channel)
                sum[channel] += entering[channel];
            if (x < 0)
                continue;
            const Pixel& leaving = at(std::max(x - radius, 0), y);
            for (int channel = 0; channel < 4; ++channel) {
                result.at(y, x)[channel] = sum[channel] * share + 0.5f;
                sum[channel] -= leaving[channel];
            }
        }
    }
    *this = std::move(result);
}

void Image::adjust(double hueDegrees, double saturation, double brightness)
{
    // In YIQ, hue is the angle and saturation the length of (I, Q).
    const double cosine = std::cos(hueDegrees * kTurn / 360) * saturation;
    const double sine = -std::sin(hueDegrees * kTurn / 360) * saturation;
    for (Pixel& pixel : m_pixels) {
        const double r = pixel[kRed], g = pixel[kGreen], b = pixel[kBlue];
        const double y = 0.299 * r + 0.587 * g + 0.114 * b;
        const double oldI = 0.596 * r - 0.274 * g - 0.322 * b;
        const double oldQ = 0.211 * r - 0.523 * g + 0.312 * b;
        const double i = oldI * cosine - oldQ * sine;
        const double q = oldI * sine + oldQ * cosine;
        // Capping at the alpha keeps the pixel valid when brightness or saturation pushes a
        // channel up.
        pixel[kRed] = toByte((y + 0.956 * i + 0.621 * q) * brightness, pixel[kAlpha]);
        pixel[kGreen] = toByte((y - 0.272 * i - 0.647 * q) * brightness, pixel[kAlpha]);
        pixel[kBlue] = toByte((y - 1.106 * i + 1.703 * q) * brightness, pixel[kAlpha]);
    }
}

void Image::tint(Color color)
{
    // Listed in the order of the channel numbers that index it. Red 100 at alpha 200, tinted half
    // way to full red, becomes 50 + 100 = 150; the alpha stays.
    const std::array target{color.b, color.g, color.r};
    for (Pixel& pixel : m_pixels) {
        for (int channel : {kBlue, kGreen, kRed})
            pixel[channel] = toByte(pixel[channel] * (1 - color.a) + target[channel] * pixel[kAlpha] * color.a);
    }
}

void Image::strengthen(double factor)
{
    for (Pixel& pixel : m_pixels) {
        // One gain for all four channels keeps the colour, and the cap stops alpha at 255: an
        // alpha of 200 grows by 1.275 at most.
        const double gain = std::min(factor, 255.0 / std::max<int>(1, pixel[kAlpha]));
        for (uint8_t& channel : pixel)
            channel = toByte(channel * gain);
    }
}

} // namespace art

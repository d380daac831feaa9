#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// Pixels in memory: RGBA with straight alpha, the top row first. Any thread may use one.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int columns, int rows, Color fill = kTransparent);

    /// From the bytes of a PNG or JPEG file; nothing when they are corrupt or the picture is absurdly large.
    static std::optional<Image> decode(std::string_view bytes);
    /// By a resource name or an absolute path. Logs nothing.
    static std::optional<Image> load(const std::string& name);
    /// From width x height x 4 bytes; nothing when there are fewer.
    static std::optional<Image> fromRgba(std::string_view bytes, int width, int height);

    Color& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    std::string_view rgba() const { return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * 4}; }

    Image scaled(int newWidth, int newHeight) const;
    /// The disabled look: grey, and washed towards a middle grey.
    Image grey() const;
    /// Makes missing folders.
    bool savePng(const std::string& path) const;
};

} // namespace engine

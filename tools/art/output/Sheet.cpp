/*
 * Packs an output's pictures into one texture and writes an XML property list of their places.
 * packSheet draws the frames, arrange sorts them and sets their positions, and propertyList reads
 * those positions. The list therefore has to be made after the arranging, and it names the frames
 * in sorted order.
 */
#include "output/Sheet.h"

#include "draw/Compose.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace art {
namespace {

/// Keeps a scaled frame from picking up its neighbour's edge.
constexpr int kGap = 2;
constexpr int kLargestTexture = 8192;

struct Frame {
    std::string name;
    Image image;
    int x = 0;
    int y = 0;
};

/// Lays the frames out in rows, the tallest first, on a roughly square texture.
Image arrange(std::vector<Frame>& frames)
{
    // Being stable, the sort keeps frames of equal height in the order of the recipe, so the same
    // input gives the same layout.
    std::ranges::stable_sort(frames, std::greater(), [](const Frame& frame) { return frame.image.height(); });
    double area = 0;
    int width = 0;
    for (const Frame& frame : frames) {
        area += double(frame.image.width() + kGap) * (frame.image.height() + kGap);
        width = std::max(width, frame.image.width());
    }
    // The limit is a little over the side of a square of the same area, but never less than the
    // widest frame, so each frame fits in a row of its own. Four frames of 98 by 98 have an area
    // of 40000 with gaps, which gives 220: two frames per row and a texture of 198 by 198.
    const int limit = std::max(width, int(std::sqrt(area) * 1.1));
    int x = 0, y = 0, height = 0;
    for (Frame& frame : frames) {
        if (x + frame.image.width() > limit) {
            x = 0;
            // The first frame of a row is its tallest, so height is already the bottom of the row
            // being left.
            y = height + kGap;
        }
        frame.x = x;
        frame.y = y;
        // The gap after the last frame is not counted, so the texture ends at the frames' edges.
        width = std::max(width, x + frame.image.width());
        height = std::max(height, y + frame.image.height());
        x += frame.image.width() + kGap;
    }
    if (std::max(width, height) > kLargestTexture)
        throw BadValue("the frames do not fit on one texture");
    Image texture(width, height);
    for (const Frame& frame : frames)
        texture.paste(frame.image, frame.x, frame.y);
    return texture;
}

// A property list dictionary holds each key and its value as neighbouring elements. This adds both
// and returns the value's node, for the caller to fill or nest further.
pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type)
{
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

std::string propertyList(const std::vector<Frame>& frames, const std::string& textureName)
{
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const pugi::xml_node top = plist.append_child("dict");
    const pugi::xml_node entries = addEntry(top, "frames", "dict");
    for (const Frame& frame : frames) {
        // A frame of 98 by 98 at (0, 100) reads "{{0,100},{98,98}}".
        std::ostringstream place;
        place << "{{" << frame.x << ',' << frame.y << "},{" << frame.image.width() << ',' << frame.image.height()
              << "}}";
        addEntry(addEntry(entries, frame.name, "dict"), "frame", "string").text() = place.str().c_str();
    }
    addEntry(addEntry(top, "metadata", "dict"), "textureFileName", "string").text() = textureName.c_str();
    std::ostringstream text;
    document.save(text, " ");
    return text.str();
}

} // namespace

Sheet packSheet(const Output& output)
{
    std::vector<Frame> frames;
    for (const Picture& picture : output.pictures)
        frames.push_back({picture.name, drawPicture(picture)});
    Image texture = arrange(frames);
    // The list names the texture without its folder.
    return {std::move(texture), propertyList(frames, std::filesystem::path(fileNames(output)[0]).filename())};
}

} // namespace art

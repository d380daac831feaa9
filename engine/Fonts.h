#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Image.h"

namespace engine {

/// The system font at any size: measures lines of text and draws them in white.
class Fonts {
public:
    Fonts();
    ~Fonts();

    float width(const std::string& line, int size, bool bold);
    /// How many characters from the start fit into the width.
    size_t fitting(const std::string& line, int size, bool bold, float width);
    /// Nothing for a line without width.
    std::optional<Image> draw(const std::string& line, int size, bool bold);

private:
    class Font;
    struct Face {
        std::string path;
        /// The file, mapped once for all sizes; null when it cannot be read.
        std::shared_ptr<void> bytes;
        size_t size = 0;
        int index = 0;
    };

    static Face findFace(bool bold);
    Font& font(int size, bool bold);

    Face m_regular;
    Face m_bold;
    std::map<std::pair<int, bool>, std::unique_ptr<Font>> m_fonts;
};

} // namespace engine

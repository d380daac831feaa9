#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Image.h"

namespace engine {

/// The system font at any size: measures lines of text and draws them in white. Characters that it lacks, such as
/// emoji, come from the system's emoji font where there is one, scaled to the line, in their own colours.
class Fonts {
public:
    /// A line drawn: `ink` in white, to be tinted, and where the line has characters of their own colours, `colours`
    /// of the same size, to be laid over it as they are.
    struct Drawn {
        Image ink;
        std::optional<Image> colours;
    };

    Fonts();
    ~Fonts();

    float width(const std::string& line, int size, bool bold);
    /// How many characters from the start fit into the width.
    size_t fitting(const std::string& line, int size, bool bold, float width);
    /// Nothing for a line without width.
    std::optional<Drawn> draw(const std::string& line, int size, bool bold);

private:
    class Font;
    struct Face {
        std::string path;
        /// The file, mapped once for all sizes; null when it cannot be read.
        std::shared_ptr<void> bytes;
        size_t size = 0;
        int index = 0;
    };
    /// A stretch of a line that one font draws.
    struct Run {
        std::string text;
        size_t characters = 0;
        bool fromEmoji = false;
    };

    static Face findFace(const char* pattern);
    Font& font(int size, bool bold);
    /// Null when the system has no emoji font.
    Font* emoji();
    std::vector<Run> runsOf(const std::string& line, int size, bool bold);
    /// How much the emoji font's pictures shrink to stand in a line of the size.
    float emojiScale(int size);
    float runWidth(const Run& run, int size, bool bold);

    Face m_regular;
    Face m_bold;
    Face m_emoji;
    std::map<std::pair<int, bool>, std::unique_ptr<Font>> m_fonts;
    std::unique_ptr<Font> m_emojiFont;
};

} // namespace engine

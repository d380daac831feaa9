#pragma once

#include "engine/Sprite.h"

namespace engine::ui {
class Widget;
}

/// Helpers of the table games' screens for buttons, sprites and texts. Its text functions size a character by the
/// range of its first byte, unlike those of TextUtil.h.
class CUtilEx {
public:
    /// Enables or disables a button. `hide` hides it either way; a disabled one that stays is half transparent.
    static void enableBtn(engine::ui::Widget* button, bool enable, bool hide = false);

    /// Both return their argument, which may be null.
    static engine::Sprite* convertToGraySprite(engine::Sprite* sprite);
    static engine::Sprite* convertToNormalSprite(engine::Sprite* sprite);
    static std::optional<engine::Image> getSDCardImage(const std::string& path);

    /// The length in half-width units: 1 for an ASCII character, 2 for any other.
    static int getUTF8StringCount(std::string_view text);
    /// The head of the text whose estimated width stays below `maxWidth`. `cut` tells whether anything was left out.
    static std::string spliteUTF8Str(std::string_view text, int fontSize, int maxWidth, bool& cut);
    /// The characters of the text; their estimated width is added to `width`.
    static std::vector<std::string> parseUTF8Helper(std::string_view text, int fontSize, int& width);
    /// The characters of the text, and how many of them have 3 bytes.
    static std::vector<std::string> parseUTF8Helper(std::string_view text, int& wideCount);

    /// Whether the text holds ASCII characters other than letters and digits.
    static bool checkSpecialCharacter(std::string_view text);
    static bool containsEmoji(std::string_view text);

    /// Seconds since the epoch.
    static int64_t getCurrentTime();
    /// "2024-01-31 09:05"
    static std::string getTimeDescribe(int64_t secondsSinceEpoch);

    /// A text of the dictionary "txt_info" in "string.plist"; empty when there is none.
    static std::string getString(const std::string& key);
};

/*
 * Offers stateless helpers that set button states, measure and cut UTF-8 text, and read times and
 * configured texts. The width functions share one path: `splitByRange` cuts the text into
 * characters by their first byte, and `estimatedWidth` guesses each one's width from its byte
 * count and the font size, without asking the font.
 */
#include "core/CUtilEx.h"

#include "core/TextUtil.h"
#include "core/TimeText.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ui/Widget.h"

#include <pugixml.hpp>

using namespace engine;

namespace {

constexpr size_t kWideBytes = 3;

// One byte, plus one for each threshold reached: 0xE4 reaches 0x80 and 0xE0, which gives 3.
size_t rangeSize(uint8_t lead)
{
    constexpr uint8_t kFirstLeadOfNextSize[] = {0x80, 0xE0, 0xF0, 0xF8, 0xFC};
    return 1 + std::ranges::count_if(kFirstLeadOfNextSize, [lead](uint8_t first) { return lead >= first; });
}

std::vector<std::string> splitByRange(std::string_view text)
{
    std::vector<std::string> characters;
    // A character cut off at the end of the text yields a shorter piece. Removing the piece's real
    // size keeps this within bounds, and the pieces always join up to the whole text.
    while (!text.empty())
        text.remove_prefix(characters.emplace_back(text.substr(0, rangeSize(uint8_t(text.front())))).size());
    return characters;
}

// Half the font size for one byte, all of it for three. Other lengths add nothing.
int estimatedWidth(const std::string& character, int fontSize)
{
    if (character.size() == 1)
        return fontSize / 2;
    return character.size() == kWideBytes ? fontSize : 0;
}

bool isBetween(char byte, char first, char last)
{
    return first <= byte && byte <= last;
}

Sprite* setGrey(Sprite* sprite, bool grey)
{
    if (sprite)
        sprite->setGrey(grey);
    return sprite;
}

// A plist dictionary lists each key followed by its value as siblings. A missing key gives a null
// node, which can be searched further without harm.
pugi::xml_node plistValue(pugi::xml_node dictionary, const std::string& key)
{
    for (const pugi::xml_node entry : dictionary.children("key")) {
        if (entry.child_value() == key)
            return entry.next_sibling();
    }
    return {};
}

} // namespace

void CUtilEx::enableBtn(ui::Widget* button, bool enable, bool hide)
{
    constexpr int kDimmed = 125;
    if (!button)
        return;
    button->setEnabled(enable);
    // Disabling without hiding leaves visibility alone, so a button that was hidden before stays
    // hidden.
    if (enable || hide)
        button->setVisible(!hide);
    // A button that is disabled and hidden keeps its old opacity.
    if (enable || !hide)
        button->setOpacity(enable ? 255 : kDimmed);
}

Sprite* CUtilEx::convertToGraySprite(Sprite* sprite)
{
    return setGrey(sprite, true);
}

Sprite* CUtilEx::convertToNormalSprite(Sprite* sprite)
{
    return setGrey(sprite, false);
}

std::optional<Image> CUtilEx::getSDCardImage(const std::string& path)
{
    return Image::load(path);
}

int CUtilEx::getUTF8StringCount(std::string_view text)
{
    int count = 0;
    for (const uint8_t byte : text) {
        // Bytes from 0x80 to 0xBF continue a character and count nothing, so a letter and a
        // three-byte character make 1 + 2 = 3.
        if (byte < 0x80)
            count += 1;
        else if (byte >= 0xC0)
            count += 2;
    }
    return count;
}

std::string CUtilEx::spliteUTF8Str(std::string_view text, int fontSize, int maxWidth, bool& cut)
{
    std::string head;
    int width = 0;
    for (const std::string& character : splitByRange(text)) {
        // Capitals are wider than other single bytes. At size 24, "A", "a" and a three-byte
        // character take 16, 12 and 24; with a `maxWidth` of 40 the sum runs 16, 28, 52, so the
        // first two stay.
        width += isBetween(character.front(), 'A', 'Z') ? fontSize * 2 / 3 : estimatedWidth(character, fontSize);
        if (width >= maxWidth)
            break;
        head += character;
    }
    cut = head.size() < text.size();
    return head;
}

// The caller must set `width` beforehand. Capitals count as half width here, unlike in
// `spliteUTF8Str`.
std::vector<std::string> CUtilEx::parseUTF8Helper(std::string_view text, int fontSize, int& width)
{
    auto characters = splitByRange(text);
    for (const std::string& character : characters)
        width += estimatedWidth(character, fontSize);
    return characters;
}

std::vector<std::string> CUtilEx::parseUTF8Helper(std::string_view text, int& wideCount)
{
    auto characters = splitByRange(text);
    wideCount = int(std::ranges::count(characters, kWideBytes, &std::string::size));
    return characters;
}

bool CUtilEx::checkSpecialCharacter(std::string_view text)
{
    // Non-ASCII bytes pass, while a space or an underscore counts as special. An empty text has
    // none.
    return !std::ranges::all_of(text, [](char byte) {
        return uint8_t(byte) >= 0x80 || isBetween(byte, '0', '9') || isBetween(byte, 'A', 'Z') ||
               isBetween(byte, 'a', 'z');
    });
}

bool CUtilEx::containsEmoji(std::string_view text)
{
    return isEmojiString(text);
}

int64_t CUtilEx::getCurrentTime()
{
    const int64_t milliseconds = getsystemtomillisecond();
    // The second number is the remainder in microseconds: 1234567 ms logs 1234 and 567000.
    logInfo(format("getCurrentTime:[%ld],[%d]", long(milliseconds / 1000), int(milliseconds % 1000 * 1000)));
    return milliseconds / 1000;
}

std::string CUtilEx::getTimeDescribe(int64_t secondsSinceEpoch)
{
    return localTimeText(secondsSinceEpoch, "%Y-%m-%d %H:%M");
}

std::string CUtilEx::getString(const std::string& key)
{
    pugi::xml_document plist;
    // The file is read and parsed at each call. If it can't be read, the lookups run on null nodes
    // and end in an empty text.
    plist.load_string(files().read("string.plist").value_or("").c_str());
    return plistValue(plistValue(plist.child("plist").child("dict"), "txt_info"), key).child_value();
}

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Counting, fitting and checking UTF-8 texts. Widths are estimates from the font size, not font metrics.

/// The size of a character by its lead byte: 1 to 3, and 0 for a continuation byte or a longer sequence's lead.
int getUnicodeSize(uint8_t lead);

/// The number of characters.
int getStringLength(std::string_view text);

/// Half the font size for each 1-byte character and the font size for any other.
int getTextWidth(std::string_view text, int fontSize);

/// The head of the text that fits `width`. With `ellipsis`, a text that had to be cut ends in two `fill` characters.
std::string getStringByWidth(std::string_view text, int fontSize, int width, bool ellipsis, char fill = '.');

/// The longest head of at most `most` bytes that does not end inside a character.
std::string_view headOfBytes(std::string_view text, size_t most);

/// The length by which input is limited: every byte of 0x80 or more starts a 3-byte character.
int strLength(std::string_view text);

/// The byte position that the walk of strLength reaches.
int getTheoryStrLength(std::string_view text);

/// Whether the text shows nothing: it is empty or holds only white space, such as tabs or the ideographic space, and
/// format characters, such as the zero-width space, the joiners and the byte order mark.
bool isBlank(std::string_view text);

/// Whether a byte is not plain printable ASCII or white space, and so may belong to an emoji.
bool isEmojiCharacter(uint8_t byte);
bool isEmojiString(std::string_view text);

/// Form encoding of a URL query value.
std::string URLEncode(std::string_view text);

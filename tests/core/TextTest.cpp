/*
 * Feeds the text helpers short inputs with known results: digests, score formats, UTF-8 and UTF-16
 * conversion, widths, input checks and dates. The helpers are plain calls without a fixture, so
 * each test stands alone. Many inputs mix characters of one to four UTF-8 bytes, because bytes,
 * characters, UTF-16 units and display width then give different counts.
 */
#include "core/CUtilEx.h"
#include "core/Md5.h"
#include "core/ScoreText.h"
#include "core/TextUtil.h"
#include "core/TimeText.h"
#include "core/Utf.h"

#include <gmock/gmock.h>

#include <ctime>

namespace {

using testing::ElementsAre;

TEST(Md5, GivesTheDigestsOfRfc1321)
{
    const std::pair<const char*, const char*> kSuite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"}};
    for (const auto& [text, digest] : kSuite)
        EXPECT_EQ(md5_passwd(text), digest) << text;
    EXPECT_EQ(MD5Encrypt("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Md5, DoesNotDependOnHowTheInputIsSplit)
{
    // The text has 136 bytes, which is two MD5 blocks of 64 and 8 bytes more. The splits thus fall
    // before, on and after block edges and also inside the two Chinese characters.
    const std::string text = std::string(130, 'x').insert(70, "中文");
    const auto digest = [&](size_t split) {
        md5_state state;
        md5_init(state);
        md5_append(state, text.substr(0, split));
        md5_append(state, text.substr(split));
        return md5_finish(state);
    };
    for (size_t split = 1; split <= text.size(); ++split)
        EXPECT_EQ(digest(split), digest(0)) << split;
}

TEST(ScoreText, ShortensWithoutRounding)
{
    // Digits are dropped, never rounded: 99999999 is 9999.9999万 and must not turn into 1亿. The
    // decimals shrink as the number grows, from 1.00万 to 123.4万 to 9999万, while amounts in 亿 keep
    // two. A negative score is left in full.
    const std::pair<int64_t, const char*> kCases[] = {
        {9999, "9999"},       {10000, "1.00万"},     {123456, "12.34万"},         {1234567, "123.4万"},
        {99999999, "9999万"}, {100000000, "1.00亿"}, {129999999999, "1299.99亿"}, {-123456, "-123456"}};
    for (const auto& [score, text] : kCases)
        EXPECT_EQ(getScoreString(score), text);
}

TEST(ScoreText, GroupsTheDigitsOnly)
{
    // INT64_MIN has no positive counterpart in 64 bits, so the sign cannot be split off by plain
    // negation.
    const std::pair<int64_t, const char*> kCases[] = {
        {0, "0"},       {999, "999"},          {1000, "1,000"},
        {-123, "-123"}, {-123456, "-123,456"}, {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& [score, text] : kCases)
        EXPECT_EQ(getScorewithComma(score), text);
    // The sign and the digits after the point are not grouped.
    EXPECT_EQ(getGoldStr("+1234567.8912", '/'), "+1/234/567.8912");
    EXPECT_EQ(getGoldStr(""), "");
    EXPECT_EQ(getScoreWithLength(42, 5), "00042");
    // The length is a minimum: a longer number is not cut.
    EXPECT_EQ(getScoreWithLength(123456, 5), "123456");
}

TEST(Utf, WritesWholeCharactersInsideTheField)
{
    std::array<char16_t, 4> field{u'#', u'#', u'#', u'#'};
    // Three units are offered. The first two characters take one each, and the emoji needs two, so
    // it is left out whole and the third unit stays untouched.
    EXPECT_EQ(UTF8Str_To_UTF16Str("a中😀b", std::span(field).first(3)), 2u);
    EXPECT_THAT(field, ElementsAre(u'a', u'中', u'#', u'#'));

    EXPECT_EQ(UTF8Str_To_UTF16Str("a中😀b", field), 4u);
    EXPECT_EQ(QVConverUnicodeToUtf8WithArray(field), "a中😀") << "a full field has no terminator";

    // This variant counts bytes and keeps room for a terminator: three letters make 6 bytes, and
    // the fourth unit becomes zero.
    EXPECT_EQ(UTF8Str_To_UTF16Str_BYTE("abcdef", field), 6u);
    EXPECT_THAT(field, ElementsAre(u'a', u'b', u'c', 0));
}

TEST(Utf, RefusesMalformedInput)
{
    // In order: a stray continuation byte, a character cut short, a broken middle byte, a byte
    // that UTF-8 never uses, and U+F0000, which is refused as well.
    for (const char* text : {"\x80", "a\xE4\xB8", "\xE4z\xAD", "\xFE", "\xF3\xB0\x80\x80"})
        EXPECT_EQ(UTF8Str_To_UTF16Str_BYTE(text), 0u) << text;

    char16_t unit = u'#';
    // The emoji needs two units and only one is offered, so nothing is written.
    EXPECT_EQ(QVConverUtf8ToUnicode(unit, "😀"), 0u);
    EXPECT_EQ(unit, u'#');
    for (const char16_t known : {u'a', u'é', u'中'}) {
        EXPECT_GT(QVConverUtf8ToUnicode(unit, QVConverUnicodeToUtf8(known)), 0u);
        EXPECT_EQ(unit, known);
    }
}

TEST(TextUtil, CountsByEachRule)
{
    EXPECT_EQ(strLength("ab中"), 3);
    // The lead byte alone announces three bytes, so the result is 1 + 1 + 3 although the text ends
    // there.
    EXPECT_EQ(getTheoryStrLength("ab\xE4"), 5);
    EXPECT_EQ(CUtilEx::getUTF8StringCount("ab中"), 4);
    EXPECT_EQ(getStringLength("a😀é\x80"), 4);
    // The letter takes half of 21 and the other two take 21 each; the fraction of 52.5 is dropped.
    EXPECT_EQ(getTextWidth("aé中", 21), 52);

    int width = 1;
    EXPECT_THAT(CUtilEx::parseUTF8Helper("aé中😀", 20, width), ElementsAre("a", "é", "中", "😀"));
    EXPECT_EQ(width, 31);
}

TEST(TextUtil, CutsToAWidth)
{
    // Letters count 10 and Chinese characters 20. The character that would bring the width to 60
    // is already dropped, so five letters or two Chinese characters stay, and the dots are added
    // on top.
    EXPECT_EQ(getStringByWidth("abcdefgh", 20, 60, true), "abcde..");
    EXPECT_EQ(getStringByWidth("abcde", 20, 60, true), "abcde");
    EXPECT_EQ(getStringByWidth("一二三四", 20, 60, true, '/'), "一二//");
    EXPECT_EQ(getStringByWidth("😀😀😀", 20, 45, false), "😀😀");

    bool cut = false;
    EXPECT_EQ(CUtilEx::spliteUTF8Str("abcdefghij", 20, 100, cut), "abcdefghi");
    EXPECT_TRUE(cut);
    // Capitals count as wider than small letters: seven fit where nine did.
    EXPECT_EQ(CUtilEx::spliteUTF8Str("ABCDEFGH", 20, 100, cut), "ABCDEFG");
    EXPECT_EQ(CUtilEx::spliteUTF8Str("中文", 20, 100, cut), "中文");
    // The flag was true before, so a text that fits must clear it.
    EXPECT_FALSE(cut);
}

TEST(TextUtil, ChecksAndEncodesInput)
{
    EXPECT_FALSE(CUtilEx::checkSpecialCharacter("aZ9中"));
    EXPECT_TRUE(CUtilEx::checkSpecialCharacter("a_b"));
    for (const char* emoji : {"a😀", "©", "⭐"})
        EXPECT_TRUE(isEmojiString(emoji)) << emoji;
    // The third text is a four-byte character but no emoji, so length alone does not decide. One
    // bad byte spoils the last text despite its emoji.
    for (const char* plain : {"", "a中", "𠀀", "😀\xFF"})
        EXPECT_FALSE(isEmojiString(plain)) << plain;
    EXPECT_EQ(URLEncode("aZ9-._* 中&~"), "aZ9-._*+%E4%B8%AD%26%7E");
}

TEST(TextUtil, TellsABlankText)
{
    // Format characters show nothing either: the zero-width space and joiners, the word joiner, the byte order mark,
    // the soft hyphen, direction marks and tags, some at the ends of their ranges.
    for (const char* blank : {"", " ", "\t \r\n", "\u3000", "\u00A0\u2003 \u3000", "\u200B", "\u200C\u200D",
                              "\uFEFF \u2060\u3000", "\u00AD", "\u200F\u202A\u202E\u2066\u206F", "\U000E0001",
                              "\U000E0020\U000E007F", "\U0001D173\U0001D17A", "\uFFF9\uFFFB"})
        EXPECT_TRUE(isBlank(blank)) << '"' << blank << '"';
    // A visible character among format characters, and characters just outside their ranges.
    for (const char* shown : {".", " a ", "\u3000中\u3000", "\xFF", "\u200B_", "\u200B中\uFEFF", "\u00AC", "\u2065",
                              "\u2070", "\uFFFC", "\U000E0080"})
        EXPECT_FALSE(isBlank(shown)) << '"' << shown << '"';
}

TEST(TimeText, UsesLocalTimeAndSurvivesAbsurdValues)
{
    // Months count from 0 and years from 1900, so this is 3 February 2024. The -1 leaves daylight
    // saving to mktime, and the result holds in whatever time zone the test runs.
    std::tm local{.tm_min = 5, .tm_hour = 9, .tm_mday = 3, .tm_mon = 1, .tm_year = 124, .tm_isdst = -1};
    EXPECT_EQ(getTimeStr(std::mktime(&local)), "2024/02/03");
    EXPECT_EQ(CUtilEx::getTimeDescribe(std::mktime(&local)), "2024-02-03 09:05");
    EXPECT_EQ(getTimeStr(INT64_MAX), "");
}

} // namespace

/*
 * Pins down how forgiving the JSON reader is: numbers are read from text, absent values give the
 * caller's fallback, and malformed input gives null with an error that names the line. Lookups can
 * be chained without checks, since an absent key or index yields another null value.
 */
#include "engine/Json.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Json, ReadsNumbersWhereverTheyAreWritten)
{
    // A byte order mark, a comment and a trailing comma are all accepted.
    const Json values = Json::parse("\xEF\xBB\xBF"
                                    R"({"big": 9007199254740993, "text": "-42", "half": 2.5, "word": "12x", // note
                                        "huge": 1e300, "flag": "true", "nan": "nan",})");
    // This is 2^53 + 1, which a double cannot hold, so the integer must not pass through one.
    EXPECT_EQ(values["big"].asInt64(), 9007199254740993);
    EXPECT_EQ(values["big"].asInt(7), 7);
    EXPECT_EQ(values["big"].asString(), "9007199254740993");
    EXPECT_EQ(values["text"].asInt(), -42);
    // Text converts to a number on request but does not count as one.
    EXPECT_FALSE(values["text"].isInteger());
    EXPECT_EQ(values["half"].asInt(), 2);
    EXPECT_EQ(values["half"].asFloat(), 2.5f);
    EXPECT_EQ(values["word"].asInt(7), 7);
    EXPECT_EQ(values["huge"].asInt64(7), 7);
    EXPECT_EQ(values["huge"].asFloat(7), 7);
    EXPECT_EQ(values["nan"].asDouble(7), 7);
    EXPECT_TRUE(values["flag"].asBool());
}

TEST(Json, WhatIsMissingReadsAsTheFallback)
{
    const Json root = Json::parse(R"({"list": [1, 2], "nothing": null})");
    EXPECT_EQ(root["absent"]["deeper"][3].asString("none"), "none");
    EXPECT_TRUE(root["list"]["key"].isNull());
    EXPECT_TRUE(root["list"][2].isNull());
    EXPECT_TRUE(root.has("nothing"));
    EXPECT_THAT(root.keys(), testing::ElementsAre("list", "nothing"));

    int sum = 0;
    // The root is a temporary that, before C++23, is gone when the loop starts, so the list must
    // keep its own data alive.
    for (const Json& item : Json::parse(R"({"list": [1, 2]})")["list"])
        sum += item.asInt();
    EXPECT_EQ(sum, 3);
}

TEST(Json, MalformedAndHostileTextIsNull)
{
    // The million open brackets would exhaust the stack of a parser that recurses without a limit.
    for (const std::string& text : {std::string(), std::string("{\"a\": "), std::string("[1] x"),
                                    std::string("\"\\ud800"), std::string(1'000'000, '[')}) {
        std::string error;
        EXPECT_TRUE(Json::parse(text, &error).isNull());
        EXPECT_THAT(error, testing::StartsWith("line 1: "));
    }
}

TEST(Json, QuotedTextReadsBack)
{
    // The length of 11 is given because the text contains a zero byte, where a plain C string
    // would end. The last byte is not valid UTF-8 and must still come back unchanged.
    const std::string text("\"\\\n\0金币\xff", 11);
    EXPECT_EQ(Json::parse(Json::quote(text)).asString(), text);
}

} // namespace
} // namespace engine

/*
 * Parses settings from JSON text and checks the defaults and the refusals. A refusal is a
 * SettingsError that names the key but not the value, since a value may be a secret.
 */
#include "core/Settings.h"

#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Settings, KeysLeftOutTakeTheirDefaults)
{
    const Settings settings = Settings::parse(R"({"login_host": "hall.example", "packet_log": false})");
    EXPECT_EQ(setting::kLoginHost(settings), "hall.example");
    EXPECT_FALSE(setting::kPacketLog(settings));
    EXPECT_EQ(setting::kLoginPort(settings), 8400);
}

TEST(Settings, ABadValueIsRefusedByItsKeyWithoutBeingShown)
{
    // 65536 is one more than a 16-bit port can hold. The second send_table has 512 hex digits,
    // enough for 256 bytes, but repeats a single byte.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"login_port", "65536"},
        {"login_port", "\"8400\""},
        {"login_host", "\"\""},
        {"web_host", "\"http://web.example\""},
        {"send_table", "\"0102\""},
        {"send_table", "\"" + std::string(512, 'a') + "\""},
        {"auth_code", "\"" + std::string(65, 'x') + "\""},
        {"weixin_pay_key", "12345"},
        {"packet_log", "7"},
    };
    for (const auto& bad : cases) {
        const std::string json = "{\"" + bad.first + "\": " + bad.second + "}";
        // The search is for the value as written in the JSON, including the quotes of a string.
        EXPECT_THAT([&] { Settings::parse(json); },
                    ThrowsMessage<SettingsError>(AllOf(HasSubstr(bad.first), Not(HasSubstr(bad.second)))));
    }
    EXPECT_THROW(Settings::parse("[]"), SettingsError);
    EXPECT_THROW(Settings::parse("{\"account\": "), SettingsError);
    // A file that cannot be opened raises the same type as bad content.
    EXPECT_THROW(Settings::load("/no/such/file.json"), SettingsError);
}

} // namespace

/*
 * Reads the settings from JSON and checks them against keys that declare themselves. Each key's
 * constructor puts its address on a shared list; `parse` later asks the listed keys of a matching
 * name for their complaint, and throws on the first. Reading a value is separate: calling a key
 * looks its name up in the settings and falls back to its default when the entry is missing.
 */
#include "core/Settings.h"

#include "core/PacketCodec.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <cinttypes>
#include <fstream>
#include <sstream>

namespace {

/// Filled while the library loads and only read afterwards.
std::vector<const SettingKey*>& declaredKeys()
{
    // A local static exists from the first call on, so keys in other source files can register in
    // whatever order their constructors run.
    static std::vector<const SettingKey*> keys;
    return keys;
}

void check(const std::string& name, const engine::Json& value)
{
    bool known = false;
    for (const SettingKey* key : declaredKeys()) {
        if (name != key->name())
            continue;
        known = true;
        // The loop goes on after a match, so a name that was declared twice must satisfy both
        // declarations.
        if (const std::string expected = key->complaint(value); !expected.empty())
            throw SettingsError("setting \"" + name + "\" must be " + expected);
    }
    if (!known)
        engine::logWarning("setting \"" + name + "\" is unknown and ignored");
}

bool isHost(std::string_view text)
{
    return !text.empty() && text.find_first_of("/ \t\r\n") == std::string_view::npos;
}

bool isSendTable(std::string_view text)
{
    return PacketCodec::fromHex(text).has_value();
}

bool fitsAuthorization(std::string_view text)
{
    // Counts UTF-16 code units, so a character beyond 0xFFFF takes two of them.
    return engine::toUtf16(text).size() <= kAuthCodeUnits;
}

} // namespace

Settings& Settings::getInstance()
{
    return engine::service<Settings>();
}

Settings Settings::parse(std::string_view json)
{
    std::string error;
    Settings settings;
    settings.m_values = engine::Json::parse(json, &error);
    if (!settings.m_values.isObject())
        throw SettingsError("the settings must be one JSON object" + (error.empty() ? "" : ": " + error));
    for (const std::string& name : settings.m_values.keys())
        check(name, settings[name]);
    return settings;
}

Settings Settings::load(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw SettingsError("cannot read the settings file " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

SettingKey::SettingKey(const char* name) : m_name(name)
{
    // Nothing takes the pointer off the list, so a key must live as long as settings may be
    // parsed. Only the address is used here, because the derived part is not built yet.
    declaredKeys().push_back(this);
}

TextSetting::TextSetting(const char* name, const char* fallback, TextRule rule)
    : SettingKey(name), m_fallback(fallback), m_rule(rule)
{
}

std::string TextSetting::operator()(const Settings& settings) const
{
    return settings[name()].asString(m_fallback);
}

std::string TextSetting::complaint(const engine::Json& value) const
{
    // The type is tested first, so that a rule sees texts only. Fallbacks do not pass through
    // here; only entries of the JSON are checked.
    const bool sound = value.isString() && (!m_rule.accepts || m_rule.accepts(value.asString()));
    return sound ? "" : m_rule.description;
}

NumberSetting::NumberSetting(const char* name, int64_t fallback, int64_t lowest, int64_t highest)
    : SettingKey(name), m_fallback(fallback), m_lowest(lowest), m_highest(highest)
{
}

int64_t NumberSetting::operator()(const Settings& settings) const
{
    return settings[name()].asInt64(m_fallback);
}

std::string NumberSetting::complaint(const engine::Json& value) const
{
    // Both bounds are allowed: for `login_port`, 1 and 65535 pass and 0 does not.
    const bool sound = value.isInteger() && value.asInt64() >= m_lowest && value.asInt64() <= m_highest;
    return sound ? "" : engine::format("a whole number from %" PRId64 " to %" PRId64, m_lowest, m_highest);
}

FlagSetting::FlagSetting(const char* name, bool fallback) : SettingKey(name), m_fallback(fallback) {}

bool FlagSetting::operator()(const Settings& settings) const
{
    return settings[name()].asBool(m_fallback);
}

std::string FlagSetting::complaint(const engine::Json& value) const
{
    return value.isBool() ? "" : "true or false";
}

namespace setting {

const TextSetting kLoginHost{"login_host", "127.0.0.1", {"a host name or address", isHost}};
const NumberSetting kLoginPort{"login_port", 8400, 1, 65535};
const TextSetting kWebHost{"web_host", "127.0.0.1:8480", {"a host with its port and no scheme", isHost}};
const TextSetting kSendTable{"send_table", "", {"512 hex digits that hold every byte value once", isSendTable}};
const TextSetting kAuthCode{"auth_code", "gamehall-client", {"a text of at most 64 characters", fitsAuthorization}};
const TextSetting kSignatureText{"signature_text", "LocalHallShare"};
const TextSetting kWritablePath{"writable_path", ""};
const TextSetting kAccount{"account", ""};
const FlagSetting kPacketLog{"packet_log", true};

} // namespace setting

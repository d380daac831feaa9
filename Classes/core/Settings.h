#pragma once

#include "engine/Json.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// A settings file that cannot be used. The message names the key at fault, never its value.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The operator's settings: one JSON object, checked against every declared key when it is read.
class Settings {
public:
    /// The settings of the running client.
    static Settings& getInstance();

    /// These two throw `SettingsError`.
    static Settings parse(std::string_view json);
    static Settings load(const std::filesystem::path& file);

    /// Null when the key was left out.
    engine::Json operator[](std::string_view key) const { return m_values[key]; }

private:
    engine::Json m_values;
};

/// A key of the settings file. Declare one at namespace scope, beside the code that uses it, and call it for its value:
///
///     const TextSetting kPayHost{"pay_host", "127.0.0.1:8480"};
///     const std::string url = "http://" + kPayHost() + "/pay";
class SettingKey {
public:
    SettingKey(const SettingKey&) = delete;
    SettingKey& operator=(const SettingKey&) = delete;

    const char* name() const { return m_name; }
    /// What the value should have been; empty when it is sound.
    virtual std::string complaint(const engine::Json& value) const = 0;

protected:
    explicit SettingKey(const char* name);
    ~SettingKey() = default;

private:
    const char* m_name;
};

/// What a text setting must look like.
struct TextRule {
    const char* description = "a text";
    bool (*accepts)(std::string_view text) = nullptr;
};

class TextSetting final : public SettingKey {
public:
    TextSetting(const char* name, const char* fallback, TextRule rule = {});

    std::string operator()(const Settings& settings = Settings::getInstance()) const;
    std::string complaint(const engine::Json& value) const override;

private:
    const char* m_fallback;
    TextRule m_rule;
};

class NumberSetting final : public SettingKey {
public:
    NumberSetting(const char* name, int64_t fallback, int64_t lowest, int64_t highest);

    int64_t operator()(const Settings& settings = Settings::getInstance()) const;
    std::string complaint(const engine::Json& value) const override;

private:
    int64_t m_fallback;
    int64_t m_lowest;
    int64_t m_highest;
};

class FlagSetting final : public SettingKey {
public:
    FlagSetting(const char* name, bool fallback);

    bool operator()(const Settings& settings = Settings::getInstance()) const;
    std::string complaint(const engine::Json& value) const override;

private:
    bool m_fallback;
};

/// The core's own keys. Their defaults suit the stand-in servers.
namespace setting {

extern const TextSetting kLoginHost;
extern const NumberSetting kLoginPort;
/// Host and port, without a scheme.
extern const TextSetting kWebHost;
/// Empty for the stand-in's table.
extern const TextSetting kSendTable;
extern const TextSetting kAuthCode;
extern const TextSetting kSignatureText;
/// Empty for a folder under the user's data home.
extern const TextSetting kWritablePath;
/// The account that the desktop host logs in with; empty for a channel login.
extern const TextSetting kAccount;
extern const FlagSetting kPacketLog;

} // namespace setting

#include "engine/Store.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <charconv>
#include <fstream>
#include <ranges>

namespace engine {
namespace {

constexpr const char* kFileName = "store.json";

template <class Number>
Number readNumber(const std::string& text, Number fallback)
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? number : fallback;
}

/// The values of the lines that read whole, `"key": "value",` each; the other lines are passed over.
std::map<std::string, std::string> readWholeLines(std::string_view text)
{
    std::map<std::string, std::string> values;
    for (const auto line : std::views::split(text, '\n')) {
        const Json pair = Json::parse("{" + std::string(line.begin(), line.end()) + "}");
        for (const std::string& key : pair.keys()) {
            if (pair[key].isString())
                values.try_emplace(key, pair[key].asString());
        }
    }
    return values;
}

} // namespace

Store::Store() : Store(std::filesystem::path(files().writablePath()) / kFileName) {}

Store::Store(std::filesystem::path file) : m_file(std::move(file))
{
    load();
}

bool Store::getBool(const std::string& key, bool fallback) const
{
    return getInt(key, fallback) != 0;
}

int Store::getInt(const std::string& key, int fallback) const
{
    return readNumber(getString(key), fallback);
}

float Store::getFloat(const std::string& key, float fallback) const
{
    return readNumber(getString(key), fallback);
}

std::string Store::getString(const std::string& key, const std::string& fallback) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_values.find(key);
    return found != m_values.end() ? found->second : fallback;
}

std::vector<uint8_t> Store::getBytes(const std::string& key) const
{
    const std::string digits = getString(key);
    std::vector<uint8_t> bytes(digits.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = digits.data() + 2 * i;
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2)
            return {};
    }
    return bytes;
}

void Store::setBool(const std::string& key, bool value)
{
    setInt(key, value);
}

void Store::setInt(const std::string& key, int value)
{
    setString(key, std::to_string(value));
}

void Store::setFloat(const std::string& key, float value)
{
    char digits[32];
    setString(key, {digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void Store::setString(const std::string& key, const std::string& value)
{
    const std::lock_guard lock(m_mutex);
    const auto [entry, added] = m_values.try_emplace(key);
    if (!added && entry->second == value)
        return;
    entry->second = value;
    save();
}

void Store::setBytes(const std::string& key, std::span<const uint8_t> value)
{
    std::string digits;
    for (const uint8_t byte : value)
        digits += format("%02x", byte);
    setString(key, digits);
}

bool Store::has(const std::string& key) const
{
    const std::lock_guard lock(m_mutex);
    return m_values.contains(key);
}

void Store::remove(const std::string& key)
{
    const std::lock_guard lock(m_mutex);
    if (m_values.erase(key))
        save();
}

void Store::load()
{
    const std::string path = m_file.string();
    std::error_code error;
    const auto status = std::filesystem::status(m_file, error);
    if (!std::filesystem::exists(status))
        return;
    std::string text;
    if (std::filesystem::is_regular_file(status)) {
        std::ifstream in(m_file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
        if (const Json values = Json::parse(text); values.isObject() && !in.bad()) {
            for (const std::string& key : values.keys())
                m_values[key] = values[key].asString();
            return;
        }
    }
    m_values = readWholeLines(text);
    const size_t kept = m_values.size();
    const std::string outcome = kept == 0   ? std::string("starting with an empty one")
                                : kept == 1 ? std::string("the one value that reads whole is kept")
                                            : format("the %zu values that read whole are kept", kept);
    m_saves = keepDamagedFile(path, "The store", outcome);
    if (!m_values.empty())
        save();
}

void Store::save() const
{
    if (!m_saves)
        return;
    std::string text = "{";
    for (const auto& [key, value] : m_values)
        text += (text.size() > 1 ? ",\n" : "\n") + Json::quote(key) + ": " + Json::quote(value);
    text += "\n}\n";

    if (!writeFileAtomically(m_file, text))
        logWarning("Cannot save the store " + m_file.string());
}

Store& store()
{
    return service<Store>();
}

} // namespace engine

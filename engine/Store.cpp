/*
 * Keeps text values in a map behind a mutex and writes the whole map out whenever one changes. The
 * typed getters and setters convert to and from text and go through `getString` and `setString`,
 * which take the lock. Loading happens in the constructor: a file that parses as an object is
 * taken as it is, and a damaged one is searched line by line, with the declared vitals getting a
 * second chance through their own `readBack`.
 */
#include "engine/Store.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <charconv>
#include <ranges>

namespace engine {
namespace {

constexpr const char* kFileName = "store.json";

// The whole text has to be the number: "12" gives 12, while "12px", or a value too large for the
// type, gives the fallback.
template <class Number>
Number readNumber(const std::string& text, Number fallback)
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? number : fallback;
}

/// The key at the start of a line, `"key": ...`, and what follows its colon.
std::optional<std::pair<std::string, std::string>> keyOfLine(std::string_view line)
{
    const size_t open = line.find('"');
    // Only blanks and the file's opening brace may stand before the key's quote.
    if (open == std::string_view::npos || line.find_first_not_of(" \t{") < open)
        return std::nullopt;
    // A quote inside the key is escaped, so the first one found may not close it. For `"a\"b": 1`
    // the piece up to the second quote does not parse, and the loop goes on to the third.
    for (size_t close = line.find('"', open + 1); close != std::string_view::npos; close = line.find('"', close + 1)) {
        const Json key = Json::parse("[" + std::string(line.substr(open, close + 1 - open)) + "]");
        if (key.isArray() && key[0].isString()) {
            std::string_view rest = line.substr(close + 1);
            // When nothing but blanks and colons follows, the search gives `npos`, and `min` cuts
            // that down to the length of the rest.
            rest.remove_prefix(std::min(rest.find_first_not_of(" \t:"), rest.size()));
            return std::pair(key[0].asString(), std::string(rest));
        }
    }
    return std::nullopt;
}

} // namespace

Store::Store() : Store(std::filesystem::path(files().writablePath()) / kFileName) {}

// `m_saving` is built from the member, as `file` has been moved from by then; this needs `m_file`
// to be declared before it.
Store::Store(std::filesystem::path file) : m_file(std::move(file)), m_saving(m_file.string(), "store")
{
    load();
}

bool Store::getBool(const std::string& key, bool fallback) const
{
    // A bool is stored as 1 or 0, so a stored word such as "true" is not a number and gives the
    // fallback.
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
        // Both digits must be used up: "1g" stops after the first, and one bad pair discards the
        // whole value instead of returning part of it.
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
    // `to_chars` writes the shortest digits that read back as the same float, whatever the locale.
    setString(key, {digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void Store::setString(const std::string& key, const std::string& value)
{
    const std::lock_guard lock(m_mutex);
    const auto [entry, added] = m_values.try_emplace(key);
    // An unchanged value costs no write, but a new key is saved even when its value is empty.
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

namespace {

// A static inside the function is made on first use, so `declare` can run during static
// initialisation in any order.
std::vector<Store::Vital>& vitals()
{
    static std::vector<Store::Vital> declared;
    return declared;
}

} // namespace

// The result lets a static variable's initialiser make the call. The lock only orders declarations
// among themselves; `load` and `save` read the list without it, so declarations must be finished
// before a store is in use.
bool Store::declare(Vital vital)
{
    static std::mutex declaring;
    const std::lock_guard lock(declaring);
    vitals().push_back(std::move(vital));
    return true;
}

void Store::load()
{
    const FileBytes file = m_saving.read(whenUnreadable());
    // A folder in the file's place holds none of its values, and goes aside as a damaged file does.
    if (file.error != 0 && file.error != EISDIR)
        return;
    const std::string& text = file.bytes;
    if (file.error == 0) {
        if (const Json values = Json::parse(text); values.isObject()) {
            for (const std::string& key : values.keys())
                m_values[key] = values[key].asString();
            return;
        }
    }
    // Each line that reads whole as `"key": "value",` gives its value; of the others, what follows the key is kept
    // for the values that can be read back from a damaged line.
    std::map<std::string, std::string> damagedLines;
    for (const auto part : std::views::split(text, '\n')) {
        const std::string_view line(part.begin(), part.end());
        const Json pair = Json::parse("{" + std::string(line) + "}");
        bool whole = false;
        for (const std::string& key : pair.keys()) {
            if (pair[key].isString())
                whole = m_values.try_emplace(key, pair[key].asString()).second || whole;
        }
        if (const auto keyed = keyOfLine(line); !whole && keyed)
            damagedLines.insert(*keyed);
    }

    // Counted before the vitals are read back, so the message counts only values from whole lines.
    // With two of these and one rescued vital it reads "the 2 values that read whole are kept, and
    // ... is read back from its damaged line".
    const size_t kept = m_values.size();
    std::string outcome = kept == 0   ? std::string("starting with an empty one")
                          : kept == 1 ? std::string("the one value that reads whole is kept")
                                      : format("the %zu values that read whole are kept", kept);
    for (const Vital& vital : vitals()) {
        if (m_values.contains(vital.key))
            continue;
        const auto line = damagedLines.find(vital.key);
        std::optional<std::string> value;
        if (line != damagedLines.end())
            value = vital.readBack(line->second);
        if (value)
            m_values[vital.key] = *value;
        outcome += ", and " + vital.name +
                   (value ? " is read back from its damaged line" : " does not read, so a new one is made");
    }
    // Comes before `save`, so that the file is known to be damaged when its replacement is handed
    // over.
    m_saving.setDamaged(std::move(outcome));
    save();
}

std::string Store::whenUnreadable()
{
    std::string outcome;
    for (const Vital& vital : vitals()) {
        outcome += (outcome.empty() ? "so " : ", and ") + vital.name + " of this start is not kept";
        if (!vital.whenLost.empty())
            outcome += ", and " + vital.whenLost;
    }
    return outcome;
}

// The caller holds `m_mutex`, except for `load`, which runs before the constructor has finished.
void Store::save()
{
    std::string text = "{";
    const auto add = [&text](const std::string& key, const std::string& value) {
        // A size of 1 means that only the opening brace is there, so the first entry gets no comma
        // before it.
        text += (text.size() > 1 ? ",\n" : "\n") + Json::quote(key) + ": " + Json::quote(value);
    };
    const auto isVital = [](const std::string& key) {
        return std::ranges::any_of(vitals(), [&key](const Vital& vital) { return vital.key == key; });
    };
    for (const Vital& vital : vitals()) {
        if (const auto value = m_values.find(vital.key); value != m_values.end())
            add(vital.key, value->second);
    }
    for (const auto& [key, value] : m_values) {
        if (!isVital(key))
            add(key, value);
    }
    text += "\n}\n";

    m_saving.save(text);
}

Store& store()
{
    return service<Store>();
}

} // namespace engine

/*
 * Reads JSON text into an immutable tree and converts its values on request. Json::parse() runs
 * the rapidjson reader, whose events Builder gathers into Data records. Each Json points to a
 * shared constant record, so copying one never copies the tree. Scalars stay text until a getter
 * passes them to readNumber(), and a Json without a record counts as null, which lets lookups be
 * chained without checks.
 */
#include "engine/Json.h"

#include "engine/Text.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr size_t kMaxDepth = 128;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The whole text must be the number: "12" reads, while "12px", " 12" and "" give nothing. Infinity
// and NaN, which from_chars accepts for floating types, are turned away as well.
template <class Number>
std::optional<Number> readNumber(std::string_view text)
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(number)))
        return std::nullopt;
    return number;
}

} // namespace

/// Scalars keep their text, so that no number loses digits before somebody says which type it is.
struct Json::Data {
    Type type = Type::Null;
    std::string text;
    // Parallel to `items` in an object, so keys[i] names items[i]; empty for other types.
    std::vector<std::string> keys;
    std::vector<Json> items;
};

/// Turns the parser's events into a tree. The parser dictates the names of the handlers.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    bool Null() { return add({}); }
    // Stored as text, so that asBool() reads booleans and strings by the same comparison.
    bool Bool(bool value) { return add({Type::Bool, value ? "true" : "false"}); }
    bool RawNumber(const char* text, size_t size, bool) { return add({Type::Number, {text, size}}); }
    bool String(const char* text, size_t size, bool) { return add({Type::String, {text, size}}); }
    bool StartObject() { return open(Type::Object); }
    bool StartArray() { return open(Type::Array); }
    bool EndObject(size_t) { return close(); }
    bool EndArray(size_t) { return close(); }
    bool Key(const char* text, size_t size, bool)
    {
        // The key arrives before its value, so `keys` is one longer than `items` until that value
        // is added. Duplicate keys are all kept.
        m_open.back().keys.emplace_back(text, size);
        return true;
    }

    const Json& root() const { return m_root; }

private:
    bool add(Data data)
    {
        Json& value = m_open.empty() ? m_root : m_open.back().items.emplace_back();
        value.m_data = std::make_shared<const Data>(std::move(data));
        return true;
    }

    bool open(Type type)
    {
        m_open.push_back({type});
        // Returning false makes the reader stop with a termination error: 128 open containers
        // pass, the 129th does not.
        return m_open.size() <= kMaxDepth;
    }

    bool close()
    {
        // The container must leave the stack before add() runs, or it would be added to itself
        // instead of its parent.
        Data finished = std::move(m_open.back());
        m_open.pop_back();
        return add(std::move(finished));
    }

    std::vector<Data> m_open;
    Json m_root;
};

Json Json::parse(std::string_view text, std::string* error)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    // Numbers as strings make the reader call RawNumber() with the digits as written.
    constexpr unsigned kFlags =
        rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag;
    rapidjson::MemoryStream stream(text.data(), text.size());
    Builder builder;
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<kFlags>(stream, builder);
    if (!result.IsError())
        return builder.root();

    if (error) {
        // Of the handlers only open() can return false, so a termination always means too much
        // depth.
        const bool tooDeep = result.Code() == rapidjson::kParseErrorTermination;
        const auto line = std::ranges::count(text.substr(0, result.Offset()), '\n') + 1;
        *error = format("line %td: %s", line, tooDeep ? "Nested too deep." : GetParseError_En(result.Code()));
    }
    return {};
}

std::string Json::quote(std::string_view text)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // The copy gives a valid pointer even for an empty view, and the explicit size keeps embedded
    // zero characters.
    writer.String(std::string(text).c_str(), static_cast<rapidjson::SizeType>(text.size()));
    return {buffer.GetString(), buffer.GetSize()};
}

Json::Type Json::type() const
{
    return m_data ? m_data->type : Type::Null;
}

bool Json::isInteger() const
{
    return isNumber() && readNumber<int64_t>(m_data->text);
}

bool Json::asBool(bool fallback) const
{
    // Other texts count as numbers: "0" is false and "2" is true, while "yes" yields the fallback,
    // passed through as 0 or 1.
    if (m_data && (m_data->text == "true" || m_data->text == "false"))
        return m_data->text == "true";
    return asDouble(fallback) != 0;
}

int Json::asInt(int fallback) const
{
    const int64_t value = asInt64(fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t Json::asInt64(int64_t fallback) const
{
    if (!m_data)
        return fallback;
    // Whole numbers are tried first because a double would round large ones, such as
    // 9007199254740993. "2.7" fails here and is cut to 2 below.
    if (const auto whole = readNumber<int64_t>(m_data->text))
        return *whole;
    // As a double this is 2^63, just beyond the range. The strict comparison therefore keeps the
    // cast valid, and a text that is no number, which reads as the limit itself, ends in the
    // fallback.
    constexpr auto kLimit = static_cast<double>(std::numeric_limits<int64_t>::max());
    const double value = asDouble(kLimit);
    return std::abs(value) < kLimit ? static_cast<int64_t>(value) : fallback;
}

double Json::asDouble(double fallback) const
{
    return m_data ? readNumber<double>(m_data->text).value_or(fallback) : fallback;
}

float Json::asFloat(float fallback) const
{
    const double value = asDouble(fallback);
    // A finite double such as 1e39 can still be too large for a float.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : fallback;
}

std::string Json::asString(std::string_view fallback) const
{
    return isString() || isNumber() ? m_data->text : std::string(fallback);
}

bool Json::has(std::string_view key) const
{
    return m_data && std::ranges::find(m_data->keys, key) != m_data->keys.end();
}

Json Json::operator[](std::string_view key) const
{
    if (!isObject())
        return {};
    // The first of duplicate keys wins. A missing key gives an index equal to size(), which the
    // other operator answers with null.
    const auto found = std::ranges::find(m_data->keys, key);
    return (*this)[static_cast<size_t>(found - m_data->keys.begin())];
}

Json Json::operator[](size_t index) const
{
    return index < size() ? m_data->items[index] : Json();
}

size_t Json::size() const
{
    return m_data ? m_data->items.size() : 0;
}

// The pointer stays valid while some Json still shares this record.
const Json* Json::begin() const
{
    return m_data ? m_data->items.data() : nullptr;
}

std::vector<std::string> Json::keys() const
{
    return m_data ? m_data->keys : std::vector<std::string>();
}

} // namespace engine

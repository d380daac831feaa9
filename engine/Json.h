#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A read-only JSON value that never fails: whatever is missing reads as null, and null reads as the fallback.
/// Copies are cheap and keep their data alive.
///
///     for (const Json& row : Json::parse(reply.body)["data"]["list"])
///         add(row["name"].asString(), row["score"].asInt64());
class Json {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Json() = default;

    /// Null when the text is malformed or nested absurdly deep; `error` then says why and where. A byte-order mark,
    /// comments and trailing commas are accepted.
    static Json parse(std::string_view text, std::string* error = nullptr);

    /// The text as a JSON string literal, quotes included.
    static std::string quote(std::string_view text);

    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    /// A number that was written without a fraction or exponent and fits 64 signed bits.
    bool isInteger() const;
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    explicit operator bool() const { return !isNull(); }

    /// Also reads numbers (not zero is true) and the strings "true", "false", "1" and "0".
    bool asBool(bool fallback = false) const;
    /// The number getters also read a string that holds a number. A fraction is cut off; a value that does not fit
    /// gives the fallback.
    int asInt(int fallback = 0) const;
    int64_t asInt64(int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const;
    /// Also gives a number as it was written.
    std::string asString(std::string_view fallback = {}) const;

    bool has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    Json operator[](size_t index) const;

    /// The elements of an array, or the values of an object in the order of `keys()`. Anything else has none.
    size_t size() const;
    const Json* begin() const;
    const Json* end() const { return begin() + size(); }
    std::vector<std::string> keys() const;

private:
    struct Data;
    class Builder;

    std::shared_ptr<const Data> m_data;
};

} // namespace engine

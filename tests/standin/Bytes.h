#pragma once

#include <cstdint>
#include <iosfwd>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// A packed little-endian record, read and written at literal offsets.
///
/// An accessor with a value writes and can be chained: `Bytes(6).u16(0, chair).u32(2, stake)`. Without one it reads.
/// Writing past the end is a fault of the fixture and throws; reading past the end gives zeros.
class Bytes {
public:
    Bytes() = default;
    /// `size` zero bytes.
    explicit Bytes(size_t size) : m_data(size) {}
    /// Exactly these bytes.
    static Bytes of(std::initializer_list<uint8_t> values) { return of(std::span(values)); }
    static Bytes of(std::span<const uint8_t> values) { return Bytes(values.size()).raw(0, values); }

    Bytes& u8(size_t offset, int64_t value) { return put(offset, 1, value); }
    Bytes& u16(size_t offset, int64_t value) { return put(offset, 2, value); }
    Bytes& u32(size_t offset, int64_t value) { return put(offset, 4, value); }
    Bytes& i32(size_t offset, int64_t value) { return put(offset, 4, value); }
    Bytes& i64(size_t offset, int64_t value) { return put(offset, 8, value); }
    Bytes& f32(size_t offset, float value);
    Bytes& f64(size_t offset, double value);
    /// UTF-16 into a field of `units` units, cut at the field's end.
    Bytes& text(size_t offset, size_t units, std::string_view utf8);
    Bytes& raw(size_t offset, std::span<const uint8_t> values);
    Bytes& raw(size_t offset, std::initializer_list<uint8_t> values) { return raw(offset, std::span(values)); }
    /// Integers of `width` bytes each, back to back.
    template <std::ranges::range Values = std::initializer_list<int64_t>>
    Bytes& array(size_t offset, size_t width, const Values& values)
    {
        for (const auto value : values) {
            put(offset, width, static_cast<int64_t>(value));
            offset += width;
        }
        return *this;
    }

    Bytes& append(const Bytes& more);
    /// UTF-16 with a terminating zero unit.
    Bytes& appendText(std::string_view utf8);

    uint8_t u8(size_t offset) const { return static_cast<uint8_t>(get(offset, 1)); }
    uint16_t u16(size_t offset) const { return static_cast<uint16_t>(get(offset, 2)); }
    uint32_t u32(size_t offset) const { return static_cast<uint32_t>(get(offset, 4)); }
    int32_t i32(size_t offset) const { return static_cast<int32_t>(get(offset, 4)); }
    int64_t i64(size_t offset) const { return static_cast<int64_t>(get(offset, 8)); }
    float f32(size_t offset) const;
    double f64(size_t offset) const;
    /// The UTF-8 form of a field of `units` units, up to its first zero unit.
    std::string text(size_t offset, size_t units) const;
    /// Up to `count` bytes from `offset` on.
    Bytes slice(size_t offset, size_t count) const;

    size_t size() const { return m_data.size(); }
    const std::vector<uint8_t>& data() const { return m_data; }
    bool operator==(const Bytes&) const = default;

private:
    Bytes& put(size_t offset, size_t width, int64_t value);
    uint64_t get(size_t offset, size_t width) const;

    std::vector<uint8_t> m_data;
};

/// Hexadecimal, for the messages of failed comparisons.
std::ostream& operator<<(std::ostream& out, const Bytes& bytes);

} // namespace standin

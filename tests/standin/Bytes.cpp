/*
 * Packs and unpacks the little-endian fields of a record. The writers come down to put(), whose
 * at() throws beyond the end, and the readers to get(), which counts missing bytes as zero.
 * Floating-point values pass through as their bit patterns.
 */
#include "tests/standin/Bytes.h"

#include <algorithm>
#include <bit>
#include <ostream>
#include <utf8.h>

namespace standin {

Bytes& Bytes::f32(size_t offset, float value)
{
    return put(offset, 4, std::bit_cast<uint32_t>(value));
}

Bytes& Bytes::f64(size_t offset, double value)
{
    return put(offset, 8, std::bit_cast<int64_t>(value));
}

Bytes& Bytes::text(size_t offset, size_t units, std::string_view utf8)
{
    std::u16string field = utf8::utf8to16(utf8);
    // Pads short text with zero units, which wipes older content of the field. Text that fills the
    // field gets no terminating zero.
    field.resize(units);
    return array(offset, 2, field);
}

Bytes& Bytes::raw(size_t offset, std::span<const uint8_t> values)
{
    return array(offset, 1, values);
}

Bytes& Bytes::append(const Bytes& more)
{
    m_data.insert(m_data.end(), more.m_data.begin(), more.m_data.end());
    return *this;
}

Bytes& Bytes::appendText(std::string_view utf8)
{
    // One unit more for the terminator: "ab" takes 3 units, so 6 bytes.
    const size_t units = utf8::utf8to16(utf8).size() + 1;
    return append(Bytes(2 * units).text(0, units, utf8));
}

float Bytes::f32(size_t offset) const
{
    return std::bit_cast<float>(u32(offset));
}

double Bytes::f64(size_t offset) const
{
    return std::bit_cast<double>(get(offset, 8));
}

std::string Bytes::text(size_t offset, size_t units) const
{
    std::u16string field;
    for (size_t i = 0; i < units && u16(offset + 2 * i) != 0; ++i)
        field.push_back(u16(offset + 2 * i));
    try {
        return utf8::utf16to8(field);
    } catch (const utf8::exception&) {
        return "<invalid UTF-16>";
    }
}

Bytes Bytes::slice(size_t offset, size_t count) const
{
    // Clamped first, or size() - offset would wrap around. Of 10 bytes, slice(8, 5) gives the last
    // 2 and slice(12, 5) none.
    offset = std::min(offset, size());
    return of(std::span(m_data).subspan(offset, std::min(count, size() - offset)));
}

Bytes& Bytes::put(size_t offset, size_t width, int64_t value)
{
    // Lowest byte first, with higher bits dropped: 0x1234 in two bytes becomes 34 12, and 256 in
    // one byte becomes 0.
    for (size_t i = 0; i < width; ++i)
        m_data.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
    return *this;
}

uint64_t Bytes::get(size_t offset, size_t width) const
{
    uint64_t value = 0;
    for (size_t i = 0; i < width && offset + i < size(); ++i)
        value |= uint64_t{m_data[offset + i]} << (8 * i);
    return value;
}

std::ostream& operator<<(std::ostream& out, const Bytes& bytes)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    out << bytes.size() << " bytes:";
    for (const uint8_t byte : bytes.data())
        out << ' ' << kDigits[byte >> 4] << kDigits[byte & 15];
    return out;
}

} // namespace standin

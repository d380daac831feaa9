/*
 * Checks and converts the fields of received records and fills those of requests. Reader sends its
 * checks through require(), which remembers a failure while the reads go on with fallback values;
 * Writer throws from field() instead.
 */
#include "core/Wire.h"

#include "engine/Text.h"

#include <cmath>
#include <stdexcept>

namespace wire {
namespace {

constexpr size_t kUnitSize = sizeof(char16_t);

bool startsSurrogatePair(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

bool Reader::require(bool condition)
{
    if (!condition) {
        m_failed = true;
        if (m_familyFailed)
            *m_familyFailed = true;
    }
    return condition;
}

float Reader::f32(size_t offset)
{
    const auto value = get<float>(offset);
    return require(std::isfinite(value)) ? value : 0;
}

double Reader::f64(size_t offset)
{
    const auto value = get<double>(offset);
    return require(std::isfinite(value)) ? value : 0;
}

Chair Reader::chairOrNone(size_t offset, size_t chairs)
{
    const Chair value = u16(offset);
    return require(value < chairs || value == kNoChair) ? value : kNoChair;
}

Card Reader::card(size_t offset, CardRule rule)
{
    const Card value = u8(offset);
    return require(rule(value)) ? value : kNoCard;
}

std::vector<Card> Reader::cards(size_t offset, size_t count, CardRule rule)
{
    return list(offset, count, sizeof(Card), [&](size_t at) { return card(at, rule); });
}

std::string Reader::text(size_t offset, size_t units)
{
    const auto field = list<char16_t>(offset, units);
    return engine::toUtf8(std::u16string(field.begin(), std::ranges::find(field, u'\0')));
}

std::string Reader::tailText(size_t offset, size_t mostUnits)
{
    if (!requireAtLeast(offset))
        return {};
    // The check above keeps the subtraction from wrapping. An 11-byte record read from offset 4
    // has 7 bytes left, hence 3 units, and the odd byte is ignored.
    return text(offset, std::min(mostUnits, (size() - offset) / kUnitSize));
}

std::string Reader::narrowText(size_t offset, size_t count)
{
    const ByteView field = bytes(offset, count);
    return {field.begin(), std::ranges::find(field, 0)};
}

ByteView Reader::bytes(size_t offset, size_t count)
{
    return require(holds(offset, count, 1)) ? m_bytes.subspan(offset, count) : ByteView();
}

Reader Reader::sub(size_t offset, size_t count)
{
    // The first sub() creates the shared flag, already set if this reader has failed. From then on
    // require() in the whole or in a part sets it, and ok() of both sees it.
    if (!m_familyFailed)
        m_familyFailed = std::make_shared<bool>(m_failed);
    Reader part(bytes(offset, count));
    part.m_familyFailed = m_familyFailed;
    return part;
}

Writer& Writer::text(size_t offset, size_t units, std::string_view utf8)
{
    std::u16string text = engine::toUtf16(utf8);
    text.resize(units);
    // Cutting may leave the first half of a surrogate pair at the end: 'a' and U+1F600 in 2 units
    // leave a lone 0xD83D, which becomes zero.
    if (!text.empty() && startsSurrogatePair(text.back()))
        text.back() = u'\0';
    return array(offset, text);
}

Writer& Writer::bytes(size_t offset, ByteView bytes)
{
    std::ranges::copy(bytes, field(offset, bytes.size()).begin());
    return *this;
}

Writer& Writer::truncate(size_t size)
{
    m_bytes.resize(std::min(size, m_bytes.size()));
    return *this;
}

std::span<uint8_t> Writer::field(size_t offset, size_t count)
{
    // Testing the offset first and then subtracting avoids the sum offset + count, which could
    // overflow and pass.
    if (offset > size() || count > size() - offset)
        throw std::out_of_range(engine::format("field %zu+%zu outside a record of %zu bytes", offset, count, size()));
    return std::span(m_bytes).subspan(offset, count);
}

} // namespace wire

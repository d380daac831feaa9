#pragma once

#include "core/Card.h"
#include "core/Seat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The servers' records: packed, little-endian, with texts as UTF-16 in zero-padded fields.
namespace wire {

static_assert(std::endian::native == std::endian::little, "fields are copied in the machine's byte order");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

template <class T>
concept Scalar = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

/// Says which bytes a game accepts as cards.
using CardRule = bool (*)(Card);

/// Reads the fields of a received record by their offsets. It does not own the bytes, which last only as long as the
/// handler that was given them runs.
///
/// A field that lies outside the record or outside its range reads as a harmless value (zero, empty, or the range's
/// start) and clears `ok()` for good, so a decoder reads all its fields and asks once:
///
///     static std::optional<Bid> decode(wire::Reader in)
///     {
///         in.requireSize(3);
///         return in.accept(Bid{in.chair(0, kChairs), in.ranged<uint8_t>(2, 1, 3)});
///     }
class Reader {
public:
    Reader() = default;
    explicit Reader(ByteView bytes) : m_bytes(bytes) {}

    size_t size() const { return m_bytes.size(); }
    ByteView bytes() const { return m_bytes; }
    bool ok() const { return !m_failed && !(m_familyFailed && *m_familyFailed); }

    /// Fails the record unless the condition holds. Returns the condition.
    bool require(bool condition);
    bool requireSize(size_t exactly) { return require(size() == exactly); }
    bool requireAtLeast(size_t least) { return require(size() >= least); }

    /// The record if everything read so far was sound.
    template <class Record>
    std::optional<Record> accept(Record record) const
    {
        return ok() ? std::optional<Record>(std::move(record)) : std::nullopt;
    }

    template <Scalar T>
    T get(size_t offset)
    {
        T value{};
        if (const ByteView field = bytes(offset, sizeof(T)); !field.empty())
            std::memcpy(&value, field.data(), sizeof(T));
        return value;
    }

    uint8_t u8(size_t offset) { return get<uint8_t>(offset); }
    uint16_t u16(size_t offset) { return get<uint16_t>(offset); }
    uint32_t u32(size_t offset) { return get<uint32_t>(offset); }
    uint64_t u64(size_t offset) { return get<uint64_t>(offset); }
    int8_t i8(size_t offset) { return get<int8_t>(offset); }
    int16_t i16(size_t offset) { return get<int16_t>(offset); }
    int32_t i32(size_t offset) { return get<int32_t>(offset); }
    int64_t i64(size_t offset) { return get<int64_t>(offset); }
    /// One byte, true unless it is zero.
    bool flag(size_t offset) { return u8(offset) != 0; }
    /// These two fail on infinities and NaN; `get<float>` does not.
    float f32(size_t offset);
    double f64(size_t offset);

    /// A number or enumerator from `lowest` to `highest`, both included.
    template <Scalar T>
    T ranged(size_t offset, std::type_identity_t<T> lowest, std::type_identity_t<T> highest)
    {
        const T value = get<T>(offset);
        return require(value >= lowest && value <= highest) ? value : lowest;
    }

    /// A field of type `T` that is an index into `count` things.
    template <std::integral T>
    size_t index(size_t offset, size_t count)
    {
        const auto value = static_cast<size_t>(get<T>(offset));
        return require(value < count) ? value : 0;
    }

    /// A 16-bit chair below `chairs`.
    Chair chair(size_t offset, size_t chairs) { return static_cast<Chair>(index<Chair>(offset, chairs)); }
    /// The same, or `kNoChair`.
    Chair chairOrNone(size_t offset, size_t chairs);

    Card card(size_t offset, CardRule rule = isCard);
    std::vector<Card> cards(size_t offset, size_t count, CardRule rule = isCard);
    template <size_t N>
    std::array<Card, N> cards(size_t offset, CardRule rule = isCard)
    {
        return array<N>(offset, sizeof(Card), [&](size_t at) { return card(at, rule); });
    }

    /// A field of `units` UTF-16 units, up to its first zero unit, as UTF-8.
    std::string text(size_t offset, size_t units);
    /// A text that ends at a zero unit, at the record's end or after `mostUnits`, whichever comes first.
    std::string tailText(size_t offset, size_t mostUnits = SIZE_MAX);
    /// A field of `count` bytes, up to its first zero byte, unconverted.
    std::string narrowText(size_t offset, size_t count);
    ByteView bytes(size_t offset, size_t count);

    /// `N` numbers in a row.
    template <Scalar T, size_t N>
    std::array<T, N> array(size_t offset)
    {
        return array<N>(offset, sizeof(T), [this](size_t at) { return get<T>(at); });
    }

    /// `N` elements, `stride` bytes apart; `read` is given each one's offset.
    template <size_t N, class Read>
    auto array(size_t offset, size_t stride, Read read)
    {
        std::array<std::invoke_result_t<Read, size_t>, N> elements{};
        for (size_t i = 0; i < N; ++i)
            elements[i] = read(offset + i * stride);
        return elements;
    }

    /// As `array`, for a count that the record itself gives. Empty when that many do not fit.
    template <Scalar T>
    std::vector<T> list(size_t offset, size_t count)
    {
        return list(offset, count, sizeof(T), [this](size_t at) { return get<T>(at); });
    }

    template <class Read>
    auto list(size_t offset, size_t count, size_t stride, Read read)
    {
        std::vector<std::invoke_result_t<Read, size_t>> elements;
        if (require(holds(offset, count, stride))) {
            elements.reserve(count);
            for (size_t i = 0; i < count; ++i)
                elements.push_back(read(offset + i * stride));
        }
        return elements;
    }

    /// A part of the record with offsets of its own. The part and the whole fail together.
    Reader sub(size_t offset, size_t count);
    Reader rest(size_t offset) { return sub(offset, size() - std::min(offset, size())); }

private:
    bool holds(size_t offset, size_t count, size_t stride) const
    {
        return offset <= size() && count <= (size() - offset) / stride;
    }

    ByteView m_bytes;
    bool m_failed = false;
    std::shared_ptr<bool> m_familyFailed;
};

/// Builds a request: a zeroed record of a fixed size, with fields at offsets.
///
///     network.sendData(Room_Game, Sub::PlaceBet, wire::Writer(9).u8(0, area).i64(1, amount));
///
/// A field outside the record is a mistake in the caller and throws `std::out_of_range`.
class Writer {
public:
    explicit Writer(size_t size = 0) : m_bytes(size) {}

    size_t size() const { return m_bytes.size(); }
    const Bytes& bytes() const { return m_bytes; }
    operator ByteView() const { return m_bytes; }

    template <Scalar T>
    Writer& put(size_t offset, T value)
    {
        std::memcpy(field(offset, sizeof(T)).data(), &value, sizeof(T));
        return *this;
    }

    Writer& u8(size_t offset, uint8_t value) { return put(offset, value); }
    Writer& u16(size_t offset, uint16_t value) { return put(offset, value); }
    Writer& u32(size_t offset, uint32_t value) { return put(offset, value); }
    Writer& u64(size_t offset, uint64_t value) { return put(offset, value); }
    Writer& i8(size_t offset, int8_t value) { return put(offset, value); }
    Writer& i16(size_t offset, int16_t value) { return put(offset, value); }
    Writer& i32(size_t offset, int32_t value) { return put(offset, value); }
    Writer& i64(size_t offset, int64_t value) { return put(offset, value); }
    Writer& f32(size_t offset, float value) { return put(offset, value); }
    Writer& f64(size_t offset, double value) { return put(offset, value); }
    Writer& flag(size_t offset, bool value) { return u8(offset, value ? 1 : 0); }

    /// Fills a field of `units` UTF-16 units. A longer text is cut on a whole character; one that fills the field has
    /// no zero unit behind it.
    Writer& text(size_t offset, size_t units, std::string_view utf8);
    /// Raw bytes or cards.
    Writer& bytes(size_t offset, ByteView bytes);

    /// Numbers in a row, each as wide as the range's elements.
    template <class Range>
    Writer& array(size_t offset, const Range& values)
    {
        for (const auto value : values) {
            put(offset, value);
            offset += sizeof(value);
        }
        return *this;
    }

    /// Keeps the first `size` bytes, for a request that is sent without its unused end.
    Writer& truncate(size_t size);

private:
    std::span<uint8_t> field(size_t offset, size_t count);

    Bytes m_bytes;
};

} // namespace wire

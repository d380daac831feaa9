#pragma once

#include "core/Wire.h"

// The bodies of the framing protocol: a 16-bit type, and then little-endian fields one after another.
namespace lkpy_game {

/// Writes a body.
class CMessageOut {
public:
    explicit CMessageOut(uint16_t type) { write(type); }

    void write16(int16_t value) { write(value); }
    void write32(int32_t value) { write(value); }
    void write64(int64_t value) { write(value); }
    void writeBytes(wire::ByteView bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    /// Exactly `length` bytes, cut or padded with zeros; without a length, the text behind its 16-bit length.
    void writeString(std::string_view text, std::optional<size_t> length = std::nullopt);
    /// Also drops the type.
    void clear() { m_bytes.clear(); }

    const wire::Bytes& bytes() const { return m_bytes; }

private:
    template <class T>
    void write(T value)
    {
        writeBytes(wire::Writer(sizeof(T)).put(0, value));
    }

    wire::Bytes m_bytes;
};

/// Reads a body. A number that the body lacks reads as -1 and a text as empty, and so does all that follows.
class CMessageIn {
public:
    explicit CMessageIn(wire::Bytes body) : m_body(std::move(body)), m_type(read<uint16_t>()) {}

    uint16_t type() const { return m_type; }
    size_t size() const { return m_body.size(); }

    int16_t read16() { return read<int16_t>(); }
    int32_t read32() { return read<int32_t>(); }
    int64_t read64() { return read<int64_t>(); }
    /// The counterpart of `writeString`. The text ends at its first zero byte.
    std::string readString(std::optional<size_t> length = std::nullopt);

private:
    template <class T>
    T read()
    {
        wire::Reader in(m_body);
        const T value = in.get<T>(m_position);
        m_position += sizeof(T);
        return in.ok() ? value : static_cast<T>(-1);
    }

    wire::Bytes m_body;
    size_t m_position = 0;
    uint16_t m_type;
};

/// Something that has happened on a connection.
struct MessageStru {
    enum class Kind { Closed = 1, Arrived = 2 };

    Kind kind = Kind::Closed;
    std::optional<CMessageIn> message;
};

/// What the owner of a connection collects in one go.
class NetMessage {
public:
    explicit NetMessage(size_t capacity) : m_capacity(capacity) {}

    bool isFull() const { return m_entries.size() >= m_capacity; }
    /// False, with nothing added, when the batch is full.
    bool AddMessage(MessageStru entry);
    void Clear() { m_entries.clear(); }
    /// Null past the end.
    MessageStru* GetMesById(size_t index) { return index < m_entries.size() ? &m_entries[index] : nullptr; }
    std::vector<MessageStru>& GetMessage() { return m_entries; }

private:
    size_t m_capacity;
    std::vector<MessageStru> m_entries;
};

} // namespace lkpy_game

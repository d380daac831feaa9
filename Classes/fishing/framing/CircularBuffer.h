#pragma once

#include "core/Wire.h"

namespace lkpy_game {

/// A queue of bytes in fixed storage that a socket can write into directly. The older bytes lie in region A; once
/// there is more room before A than behind it, new ones go to region B at the storage's start.
class CircularBuffer {
public:
    explicit CircularBuffer(size_t capacity) { Allocate(capacity); }

    /// Also empties it.
    void Allocate(size_t capacity);
    /// These two do all or nothing.
    bool Write(wire::ByteView bytes);
    bool Read(std::span<uint8_t> out);
    void Remove(size_t count);

    size_t GetSize() const { return m_sizeA + m_sizeB; }
    /// The free bytes at the write position. Say with `IncrementWritten` how many were filled.
    std::span<uint8_t> GetBuffer();
    size_t GetSpace() { return GetBuffer().size(); }
    void IncrementWritten(size_t count) { (writesToB() ? m_sizeB : m_sizeA) += count; }
    /// The oldest bytes, as far as they lie in a row.
    wire::ByteView GetContiguiousBytes() const { return std::span(m_storage).subspan(m_startA, m_sizeA); }

private:
    size_t spaceBehindA() const { return m_storage.size() - m_startA - m_sizeA; }
    bool writesToB() const { return m_sizeB > 0 || m_startA > spaceBehindA(); }

    wire::Bytes m_storage;
    size_t m_startA = 0;
    size_t m_sizeA = 0;
    size_t m_sizeB = 0;
};

} // namespace lkpy_game

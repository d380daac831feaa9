/*
 * Keeps a byte queue in one block of storage, moving held bytes only when B has grown up to A.
 * Writing goes through GetBuffer and then IncrementWritten, with nothing removed in between, since
 * both must pick the same region. Reading drains A, after which B takes its place.
 */
#include "fishing/framing/CircularBuffer.h"

#include <utility>

namespace lkpy_game {

void CircularBuffer::Allocate(size_t capacity)
{
    m_storage.resize(capacity);
    m_startA = m_sizeA = m_sizeB = 0;
}

std::span<uint8_t> CircularBuffer::GetBuffer()
{
    // With B grown up to A, the only room left is behind A, and joining the regions makes it usable.
    if (m_sizeB > 0 && m_sizeB == m_startA) {
        const auto held = std::span(m_storage).first(GetSize());
        // With 10 bytes of storage, B in 0 to 3 and A in 4 to 8, this puts A's five bytes first
        // and B's four behind them, leaving one byte free at the end.
        std::ranges::rotate(held, held.begin() + static_cast<ptrdiff_t>(m_startA));
        m_sizeA += std::exchange(m_sizeB, 0);
        m_startA = 0;
    }
    const std::span<uint8_t> storage(m_storage);
    return writesToB() ? storage.subspan(m_sizeB, m_startA - m_sizeB) : storage.last(spaceBehindA());
}

bool CircularBuffer::Write(wire::ByteView bytes)
{
    const std::span<uint8_t> room = GetBuffer();
    if (bytes.size() > room.size())
        return false;
    std::ranges::copy(bytes, room.begin());
    IncrementWritten(bytes.size());
    return true;
}

bool CircularBuffer::Read(std::span<uint8_t> out)
{
    if (out.size() > GetSize())
        return false;
    // Two rounds at most: emptying A makes Remove turn B into A.
    while (!out.empty()) {
        const size_t count = std::min(out.size(), m_sizeA);
        std::ranges::copy(GetContiguiousBytes().first(count), out.begin());
        Remove(count);
        out = out.subspan(count);
    }
    return true;
}

void CircularBuffer::Remove(size_t count)
{
    while (count > 0 && m_sizeA > 0) {
        const size_t removed = std::min(count, m_sizeA);
        count -= removed;
        m_startA += removed;
        m_sizeA -= removed;
        if (m_sizeA == 0) {
            m_startA = 0;
            m_sizeA = std::exchange(m_sizeB, 0);
        }
    }
}

} // namespace lkpy_game

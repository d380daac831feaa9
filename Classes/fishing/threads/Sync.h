#pragma once

#include "engine/Clock.h"

#include <atomic>
#include <mutex>

namespace lkpy_game {

using Mutex = std::recursive_mutex;

/// A value that any thread may read and replace.
template <class T>
class AtomicValue {
public:
    explicit AtomicValue(T value = {}) : m_value(value) {}

    T GetVal() const { return m_value; }
    /// Returns the value that it replaced.
    T SetVal(T value) { return m_value.exchange(value); }

private:
    std::atomic<T> m_value;
};

using AtomicULong = AtomicValue<uint32_t>;
using AtomicBoolean = AtomicValue<bool>;
using AtomicCounter = std::atomic<uint32_t>;

/// The wall clock's milliseconds. It wraps, so compare only differences.
inline uint32_t GetTickCount()
{
    return static_cast<uint32_t>(engine::clock().wallMilliseconds());
}

} // namespace lkpy_game

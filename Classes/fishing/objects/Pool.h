#pragma once

#include <memory>
#include <vector>

namespace lkpy_game {

/// Keeps used objects for the next time that one is needed.
template <class T>
class Pool {
public:
    /// When none is left, a `Made` is made from the arguments.
    template <class Made = T, class... Args>
    std::unique_ptr<T> take(Args&... args)
    {
        if (m_free.empty())
            return std::make_unique<Made>(args...);
        std::unique_ptr<T> object = std::move(m_free.back());
        m_free.pop_back();
        return object;
    }

    void put(std::unique_ptr<T> object) { m_free.push_back(std::move(object)); }

    template <class... Args>
    void stock(size_t count, Args&... args)
    {
        while (m_free.size() < count)
            put(std::make_unique<T>(args...));
    }

private:
    std::vector<std::unique_ptr<T>> m_free;
};

/// Calls `release` on every object that `isDone`, which takes it over, and closes the gaps in the list.
template <class T, class IsDone, class Release>
void releaseIf(std::vector<std::unique_ptr<T>>& objects, IsDone isDone, Release release)
{
    std::vector<std::unique_ptr<T>> done;
    for (auto& object : objects) {
        if (isDone(*object))
            done.push_back(std::move(object));
    }
    std::erase(objects, nullptr);
    for (auto& object : done)
        release(std::move(object));
}

} // namespace lkpy_game

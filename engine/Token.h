#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// A registration that ends when the token does. It may outlive whatever it was registered with.
class [[nodiscard]] Token {
public:
    Token() = default;
    explicit Token(std::function<void()> end) : m_end(std::move(end)) {}
    Token(Token&& other) noexcept : m_end(std::exchange(other.m_end, nullptr)) {}
    Token& operator=(Token&& other) noexcept
    {
        Token replaced(std::exchange(m_end, std::exchange(other.m_end, nullptr)));
        return *this;
    }
    ~Token() { reset(); }

    void reset()
    {
        if (auto end = std::exchange(m_end, nullptr))
            end();
    }

    explicit operator bool() const { return m_end != nullptr; }

private:
    std::function<void()> m_end;
};

/// One replaceable handler. A token removes the handler only while it is still the one that the token set, and a
/// handler may replace or remove itself while it runs.
template <class... Args>
class Slot {
public:
    using Handler = std::function<void(Args...)>;

    Slot() = default;
    Slot(Slot&&) noexcept = default;
    Slot& operator=(Slot&&) noexcept = default;

    Token set(Handler handler)
    {
        m_handler = std::make_shared<Holder>(std::move(handler));
        return Token([weak = std::weak_ptr(m_handler)] {
            if (auto holder = weak.lock())
                holder->live = false;
        });
    }

    void clear() { m_handler.reset(); }
    explicit operator bool() const { return m_handler && m_handler->live; }

    /// Returns whether there was a handler to call.
    bool operator()(Args... args) const
    {
        if (!*this)
            return false;
        const auto running = m_handler;
        running->handler(args...);
        return true;
    }

private:
    struct Holder {
        explicit Holder(Handler function) : handler(std::move(function)) {}
        Handler handler;
        bool live = true;
    };
    std::shared_ptr<Holder> m_handler;
};

/// Any number of listeners, called in the order of their connection. One that is connected during a call waits for
/// the next; one that is removed during a call is not called any more.
template <class... Args>
class Signal {
public:
    Token connect(std::function<void(Args...)> listener)
    {
        // A call in progress keeps walking the list that it began with.
        auto slots = std::make_shared<Slots>();
        std::copy_if(m_slots->begin(), m_slots->end(), std::back_inserter(*slots), isLive);
        Token token = slots->emplace_back(std::make_shared<Slot<Args...>>())->set(std::move(listener));
        m_slots = std::move(slots);
        return token;
    }

    void operator()(Args... args) const
    {
        const auto slots = m_slots;
        for (const auto& slot : *slots)
            (*slot)(args...);
    }

    size_t size() const { return std::count_if(m_slots->begin(), m_slots->end(), isLive); }

private:
    using Slots = std::vector<std::shared_ptr<Slot<Args...>>>;
    static bool isLive(const typename Slots::value_type& slot) { return bool(*slot); }

    std::shared_ptr<const Slots> m_slots = std::make_shared<Slots>();
};

/// Makes callbacks that do nothing once their owner, which holds this as a member, is gone.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class Function>
    auto guard(Function function) const
    {
        return [alive = std::weak_ptr(m_alive), function = std::move(function)](auto&&... args) mutable {
            if (!alive.expired())
                function(std::forward<decltype(args)>(args)...);
        };
    }

    /// Silences every callback made so far.
    void renew() { m_alive = std::make_shared<char>(); }

private:
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};

} // namespace engine

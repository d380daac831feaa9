#pragma once

#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/Token.h"

namespace engine {

/// The name of a custom event or notification and what it carries:
/// `inline constexpr engine::Event<int> kTableChanged{"table_changed"};`. No two events may share a name.
template <class... Args>
struct Event {
    std::string_view name;
};

/// Delivers events across screens, synchronously and in the order of listening. Engine thread only.
class Events {
public:
    template <class... Args>
    Token listen(const Event<Args...>& event, std::type_identity_t<std::function<void(const Args&...)>> listener)
    {
        return channel(event).signal.connect(std::move(listener));
    }

    template <class... Args>
    void post(const Event<Args...>& event, const std::type_identity_t<Args>&... payload)
    {
        channel(event).signal(payload...);
    }

    size_t listenerCount() const;

private:
    struct AnyChannel {
        virtual ~AnyChannel() = default;
        virtual size_t size() const = 0;
    };

    template <class... Args>
    struct Channel : AnyChannel {
        size_t size() const override { return signal.size(); }
        Signal<const Args&...> signal;
    };

    template <class... Args>
    Channel<Args...>& channel(const Event<Args...>& event)
    {
        auto& entry = m_channels[event.name];
        if (!entry)
            entry = std::make_unique<Channel<Args...>>();
        return dynamic_cast<Channel<Args...>&>(*entry);
    }

    std::unordered_map<std::string_view, std::unique_ptr<AnyChannel>> m_channels;
};

Events& events();

} // namespace engine

/*
 * Keeps back key handlers in order of registration and, on a key press, runs the newest usable
 * one, or asks the host to exit.
 */
#include "core/BackKey.h"

#include "engine/Runtime.h"
#include "host/Host.h"

BackKey& BackKey::getInstance()
{
    return engine::service<BackKey>();
}

BackKey::BackKey()
{
    m_key = engine::input().backKey.connect([this] {
        if (!press())
            host::current().exitToOs();
    });
}

engine::Token BackKey::push(std::function<void()> handler)
{
    return add(nullptr, std::move(handler));
}

void BackKey::attach(engine::Node& owner, std::function<void()> handler)
{
    // The owner keeps the token, so its handler ends with it and the raw owner pointer isn't used
    // afterwards.
    owner.keep(add(&owner, std::move(handler)));
}

engine::Token BackKey::add(const engine::Node* owner, std::function<void()> handler)
{
    // Ended handlers only leave an empty slot, which is cleared out at the next registration.
    std::erase_if(m_handlers, [](const auto& entry) { return !entry->slot; });
    const auto& entry = m_handlers.emplace_back(std::make_shared<Handler>(Handler{.owner = owner}));
    return entry->slot.set(std::move(handler));
}

bool BackKey::press()
{
    const auto current = std::find_if(m_handlers.rbegin(), m_handlers.rend(), [](const auto& entry) {
        // The slot is tested first, because the owner of an empty one may be gone.
        return entry->slot && (!entry->owner || entry->owner->isShown());
    });
    // The copied pointer keeps the entry alive if the handler registers or ends handlers while it
    // runs.
    return current != m_handlers.rend() && std::shared_ptr(*current)->slot();
}

/*
 * Totals the listeners across channels and fetches the Events service.
 */
#include "engine/Events.h"

#include "engine/Runtime.h"

namespace engine {

size_t Events::listenerCount() const
{
    size_t count = 0;
    // A channel made by posting alone adds zero.
    for (const auto& [name, channel] : m_channels)
        count += channel->size();
    return count;
}

Events& events()
{
    return service<Events>();
}

} // namespace engine

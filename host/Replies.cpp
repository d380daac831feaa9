/*
 * Queues host answers on the engine's scheduler; the slots are looked up when each runs.
 */
#include "host/Replies.h"

#include "engine/Runtime.h"
#include "engine/Scheduler.h"

namespace host {

Replies& replies()
{
    return engine::service<Replies>();
}

void post(std::function<void(Replies&)> call)
{
    engine::scheduler().post([call = std::move(call)] { call(replies()); });
}

} // namespace host

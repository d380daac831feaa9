#pragma once

#include "core/Commands.h"
#include "core/Records.h"

/// Receives the room's user events: the current game does, or a desk list while it is shown. The user is never null
/// and may be at any table.
class UserItemDelegate {
public:
    virtual ~UserItemDelegate() = default;

    virtual void OnUserEnter(const UserPtr& /*user*/) {}
    virtual void OnUserStatus(const UserPtr& /*user*/) {}
    /// For the own user only.
    virtual void OnUserScore(const UserPtr& /*user*/) {}
    /// `FrameSub::TextChat` or `FrameSub::BrowChat`.
    virtual void OnUserChat(FrameSub sub, wire::Reader in);
};

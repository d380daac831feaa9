#pragma once

#include "core/UIBase.h"

namespace table {

/// The codes of `UIMsgClass::Game` that the card tables share, and the type of each one's data.
enum GameUIMsg : int {
    /// bool: the player is in a round.
    kMsgLeave = 104,
    /// int: the index of the face that the player has sent.
    kMsgOwnFace = 105,
    /// std::string: the line that the player has sent.
    kMsgOwnText = 106,
    /// uint32_t: the user whose head was tapped.
    kMsgShowUser = 107,
};

/// Of `UIMsgClass::Plaza`, without data.
constexpr int kMsgSettingsClosed = 108;

/// Makes a tap on the named node below `root` click and then act.
void onButton(engine::Node& root, std::string_view name, std::function<void()> action);

/// Tells the server that the player is ready. Returns whether the last round still lies on the table, to be cleared.
bool sendReady();

} // namespace table

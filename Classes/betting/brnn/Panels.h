#pragma once

#include "betting/brnn/TableState.h"
#include "core/Records.h"
#include "engine/Node.h"

// The panels over the table. Each is added to it under its tag, and closes by a touch beside it.
namespace brnn_game {

void showResultPanel(engine::Node& table, const TableState& state);
void showGameRecord(engine::Node& table, const std::deque<tagServerGameRecord>& games);
void showUserList(engine::Node& table);
/// Without a user, the system banker's.
void showUserInfo(engine::Node& table, const UserPtr& user);
/// `askFor` sends the player's wish to join or leave the queue, and enters it into the state.
void showApplyBankerList(engine::Node& table, const TableState& state, const std::function<void(BankerRole)>& askFor);
void showEditHorn(engine::Node& table);

} // namespace brnn_game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace standin {

constexpr uint32_t kRuleAntiCheat = 0x40;
constexpr const char* kRoomPassword = "8888";

/// The places of a kind's rooms in its list. Only the kinds with table or desk lists of card games have the last.
enum RoomIndex { kOpenRoom, kMiddleRoom, kHighRoom, kPasswordRoom, kAntiCheatRoom };

/// One room as it is announced and configured.
struct RoomInfo {
    uint16_t kind = 0;
    uint16_t serverId = 0;
    uint16_t sortKey = 0;
    uint16_t serverType = 1;
    uint16_t grade = 1;
    int64_t cellScore = 10;
    int64_t minimumScore = 0;
    uint32_t rule = 0;
    uint16_t online = 0;
    uint16_t secondOnline = 0;
    std::string password;
    uint16_t tables = 1;
    uint16_t chairs = 1;
};

/// A few rooms for every game kind.
std::vector<RoomInfo> defaultRooms();

/// The name of a kind's resource package; empty for an unknown kind.
std::string packageOf(int kind);

} // namespace standin

#pragma once

#include "core/Wire.h"

// The records that the hall, the lobbies and the games share.

enum class UserStatus : uint8_t {
    /// Not in the room.
    None = 0,
    Free = 1,
    Sitting = 2,
    Ready = 3,
    LookOn = 4,
    Playing = 5,
    Offline = 6,
};

constexpr bool isAtTable(UserStatus status)
{
    return status > UserStatus::Free;
}

constexpr uint8_t kGenderWoman = 0;
constexpr uint8_t kGenderMan = 1;

/// The fixed part of a user record. Table and chair are the server's word: check them before using them as an index.
struct tagUserFixedInfo {
    static constexpr size_t kSize = 57;

    uint32_t gameId = 0;
    uint32_t userId = 0;
    uint16_t faceId = 0;
    uint32_t customFaceId = 0;
    uint8_t gender = kGenderWoman;
    TableId table = kNoTable;
    Chair chair = kNoChair;
    UserStatus status = UserStatus::None;
    int64_t gold = 0;
    int64_t ingot = 0;
    uint32_t wins = 0;
    uint32_t losses = 0;
    uint32_t draws = 0;
    uint32_t flees = 0;
    uint32_t experience = 0;

    static std::optional<tagUserFixedInfo> decode(wire::Reader in);
};

/// The head of an extension block behind a fixed record.
struct tagExtDataHead {
    static constexpr size_t kSize = 4;
    enum class Type : uint16_t { TablePassword = 1, NickName = 10 };

    uint16_t dataSize = 0;
    Type type{};
};

/// One user of the current room.
struct UserData : tagUserFixedInfo {
    std::string nickName;

    /// Takes over a user record; one without a nick-name block leaves the name, and a short one everything, as it was.
    void UpdateData(wire::Reader record);
};

/// The hall data manager updates a user in place, so whoever holds this sees the present values.
using UserPtr = std::shared_ptr<UserData>;

struct UserScore {
    uint32_t userId = 0;
    int64_t gold = 0;
    uint32_t wins = 0;
    uint32_t losses = 0;
    uint32_t draws = 0;
    uint32_t flees = 0;
    uint32_t experience = 0;

    static std::optional<UserScore> decode(wire::Reader in);
};

/// Who sits where; also the user-status message. The defaults are an empty seat.
struct tagTableUserInfo {
    uint32_t userId = 0;
    TableId table = kNoTable;
    Chair chair = kNoChair;
    UserStatus status = UserStatus::None;

    bool operator==(const tagTableUserInfo&) const = default;
    static std::optional<tagTableUserInfo> decode(wire::Reader in);
};

constexpr size_t kMaxTables = 512;

struct tagTableStatus {
    static constexpr size_t kSize = 6;

    /// The table has a password.
    bool locked = false;
    bool playing = false;
    uint32_t value = 0;

    static tagTableStatus read(wire::Reader& in, size_t offset);
};

/// The bits of a room's server rule.
constexpr uint32_t kRuleAntiCheat = 0x40;
constexpr uint32_t kRuleNoTablePassword = 0x200000;

/// The server types that the client tells apart.
constexpr uint16_t kServerTypeScore = 2;
constexpr uint16_t kServerTypeMatch = 4;
constexpr uint16_t kServerTypePractice = 8;

/// One room of the server list.
struct tagGameServer {
    static constexpr size_t kSize = 176;

    uint16_t kind = 0;
    uint16_t sortKey = 0;
    uint16_t serverId = 0;
    uint16_t flags = 0;
    uint16_t serverType = 0;
    uint16_t grade = 0;
    uint16_t port = 0;
    int64_t cellScore = 0;
    int64_t minimumScore = 0;
    uint32_t serverRule = 0;
    uint32_t onlineCount = 0;
    uint32_t secondOnlineCount = 0;
    std::string address;

    bool hasPassword() const;
    bool isAntiCheat() const { return (serverRule & kRuleAntiCheat) != 0; }
    /// False where the room counts points of its own: they are not the player's gold, and the bank is refused.
    bool playsForGold() const { return playsForGold(serverType); }
    static bool playsForGold(uint16_t serverType)
    {
        return serverType != kServerTypeScore && serverType != kServerTypePractice;
    }

    static std::optional<tagGameServer> decode(wire::Reader in);
};

/// Shared between the list of all rooms and the current game's list.
using RoomPtr = std::shared_ptr<tagGameServer>;

struct tagLevelInfo {
    uint16_t level = 0;
    uint32_t experience = 0;
    uint32_t nextExperience = 1;
    int64_t rewardGold = 0;
    int64_t rewardIngot = 0;

    static std::optional<tagLevelInfo> decode(wire::Reader in);
};

/// A loudspeaker message.
struct TrumpetData {
    /// The nick name followed by a colon.
    std::string sender;
    std::string message;

    static std::optional<TrumpetData> decode(wire::Reader in);
};

/// One line of the table's chat.
struct tagChatRecord {
    enum class Kind : uint8_t { Text = 0, Face = 1 };

    uint32_t userId = 0;
    std::string text;
    Kind kind = Kind::Text;
    /// The face's index + 1.
    uint32_t faceNumber = 0;
};

/// A seat's place on screen, relative to the own chair.
enum class enGameRoleDir { None = -1, Own = 0, Next = 1, Previous = 2, Opposite = 3 };

/// Where the landlord sits.
struct tagBankerInfo {
    enGameRoleDir dir = enGameRoleDir::None;
    Chair chair = kNoChair;
};

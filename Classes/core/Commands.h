#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

/// Which of the two server connections.
enum _DataType { Data_Default = 0, Data_Load = 1, Data_Room = 2 };

/// Main commands of the login connection.
enum enLoadMainCmd : uint16_t {
    Load_Socket = 0,
    Load_CompilatioFalut = 1,
    Load_UserService = 3,
    Load_Login = 100,
    Load_RoomList = 101,
};

/// Main commands of the room connection.
enum enRoomMainCmd : uint16_t {
    Room_Socket = 0,
    Room_Login = 1,
    Room_Config = 2,
    Room_User = 3,
    Room_Status = 4,
    Room_Insure = 5,
    Room_Exchange = 7,
    Room_Frame = 100,
    Room_Game = 200,
    Room_System = 1000,
};

/// A main or sub command, given as a number or as any enumerator.
struct Command {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr Command(T command) : number(static_cast<uint16_t>(command)) {}

    uint16_t number;
};

// The sub commands that more than one screen uses, by main command. Those of one screen or game stand beside it.

/// `Load_Socket` and `Room_Socket`.
enum class SocketSub : uint16_t { Heartbeat = 1, Authorization = 2 };

/// `Load_Login`.
enum class LoginSub : uint16_t {
    AccountLogon = 2,
    Register = 3,
    MethodLogon = 4,
    VisitorLogon = 5,
    Success = 100,
    Failure = 101,
    OldVersion = 200,
};

/// `Load_RoomList`.
enum class RoomListSub : uint16_t { Rooms = 101, Finished = 200 };

/// `Load_UserService`.
enum class UserServiceSub : uint16_t { CustomFace = 123, QueryLevel = 300, LevelInfo = 301, LevelUpgrade = 302 };

/// `Room_Login`.
enum class RoomLoginSub : uint16_t { Logon = 2, Success = 100, Failure = 101, Finished = 102, OldVersion = 200 };

/// `Room_Config`.
enum class RoomConfigSub : uint16_t { Server = 101 };

/// `Room_User`.
enum class RoomUserSub : uint16_t {
    TablePassword = 1,
    SitDown = 3,
    StandUp = 4,
    RequestUser = 9,
    RandomSit = 10,
    RequestChair = 11,
    Enter = 100,
    Score = 101,
    Status = 102,
    RequestFailure = 103,
    Message = 302,
    Loudspeaker = 305,
};

/// `Room_Status`.
enum class RoomStatusSub : uint16_t { AllTables = 100, OneTable = 101 };

/// `Room_Frame`.
enum class FrameSub : uint16_t {
    GameOption = 1,
    Ready = 2,
    SureJoin = 4,
    TextChat = 10,
    BrowChat = 11,
    GameStatus = 100,
    GameScene = 101,
};

/// `Room_System`.
enum class SystemSub : uint16_t { Message = 1 };

constexpr uint32_t kClientVersion = 0x06070001;
/// What the first field of the login server's logon requests holds.
constexpr uint16_t kAnyModule = 0xFFFF;

// Lengths of the common text fields, in UTF-16 units.
constexpr size_t kPasswordUnits = 33;
constexpr size_t kMachineIdUnits = 33;
constexpr size_t kAccountUnits = 32;
constexpr size_t kNickNameUnits = 32;
constexpr size_t kPhoneUnits = 12;
constexpr size_t kChatUnits = 128;
constexpr size_t kAuthCodeUnits = 64;

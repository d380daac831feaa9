#pragma once

#include "core/Records.h"
#include "engine/Events.h"

// What screens tell each other: `m_token = engine::events().listen(qvNd_Room_LeaveGame, [this] { ... });`

enum class UserDataChange {
    /// The poster does not say what changed, so listeners refresh everything.
    Unspecified = -1,
    NickName = 0,
    HeadPicture = 1,
    Money = 3,
    /// Money too; listeners treat the two alike.
    Balance = 4,
};

struct DownloadProgress {
    int kind = 0;
    /// 0 to 100.
    double percent = 0;
};

inline constexpr engine::Event<UserDataChange> qvEvent_User_Data_Change{"qvEvent_User_Data_Change"};
/// That table's lock or play state changed.
inline constexpr engine::Event<TableId> qvEvent_Desk_Status{"qvEvent_Desk_Status"};
/// The own user has left the table; the game returns to its lobby.
inline constexpr engine::Event<> qvNd_Room_LeaveGame{"qvNd_Room_LeaveGame"};
inline constexpr engine::Event<TrumpetData> qvNd_Horn_Message{"qvNd_Horn_Message"};
/// Some tables listen for it; the core has no occasion to post it.
inline constexpr engine::Event<> qvNd_Sys_Chat{"qvNd_Sys_Chat"};
/// Both connections were given up, and a pop-up says so.
inline constexpr engine::Event<> qvNd_Socket_Connect_Failure{"qvNd_Socket_Connect_Failure"};
/// A send failed during a game. The connection is not closed.
inline constexpr engine::Event<> qvNd_Socket_Disconnect{"qvNd_Socket_Disconnect"};
/// The client is back from the background within the time limit.
inline constexpr engine::Event<> qvNd_EnterForeground{"qvNd_EnterForeground"};
/// Carries the path of a picked photo.
inline constexpr engine::Event<std::string> qvNd_Android_PhotoImage{"qvNd_Android_PhotoImage"};
inline constexpr engine::Event<DownloadProgress> qvNd_Download_Update{"qvNd_Download_Update"};
/// Carries the id of the user whose downloaded head picture is ready.
inline constexpr engine::Event<uint32_t> qVNd_FaceRequest{"qVNd_FaceRequest"};

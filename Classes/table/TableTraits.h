#pragma once

#include <optional>

// What differs between the tables in how they take up the room connection and give it back.
namespace table {

inline constexpr char kLeaveQuestion[] = "您正在游戏中，强行退出会被扣分，确实要强退吗？";
/// The wording of the wheels and the duel tables.
inline constexpr char kShortLeaveQuestion[] = "您正在游戏中,强行退出会被扣分,确定要强退吗?";

struct LeaveTraits {
    /// The force byte of the request to stand up.
    enum class Force {
        Always,
        WhenConfirmed,
        /// As `WhenConfirmed`, but a plain request is followed by a forced one.
        AlsoAfterPlain,
    };
    enum class WaitPopUp { Never, WhenConfirmed, Always };

    const char* question = kLeaveQuestion;
    Force force = Force::Always;
    WaitPopUp waitPopUp = WaitPopUp::Always;
    /// Sets `IsExit` and clears `EnterAntiCheat`, so that standing up leads to the lobby and not to another table.
    bool marksExit = false;
    /// The table hears nothing more from the room once it has asked to stand up.
    bool stopsListening = false;
    /// How long the server's answer is waited for before the table goes anyway; 0 is for ever.
    float plainSeconds = 3;
    float confirmedSeconds = 3;
};

/// The landlord and bull tables.
inline constexpr LeaveTraits kCardTableLeave{.force = LeaveTraits::Force::WhenConfirmed,
                                             .waitPopUp = LeaveTraits::WaitPopUp::WhenConfirmed,
                                             .marksExit = true,
                                             .stopsListening = true,
                                             .plainSeconds = 10,
                                             .confirmedSeconds = 10};
/// The wheels and the duel tables.
inline constexpr LeaveTraits kQuietLeave{.question = kShortLeaveQuestion, .waitPopUp = LeaveTraits::WaitPopUp::Never};

/// Whose user records the table asks for once it is on stage.
enum class ChairQuery {
    None,
    /// One request for each chair.
    EachChair,
    /// The same without the own chair.
    OtherChairs,
    /// One request for all chairs.
    WholeTable,
};

/// What the table does when the room logon finishes again. All but `Ignored` ask for the scene if the player is still
/// in a round, close the pop-up, and show a refusal.
enum class Relogon {
    Ignored,
    AskForScene,
    /// A player without a seat sits down at table 0, chair 100.
    SitAtSharedTable,
    /// A player without a seat takes any.
    SitAnywhere,
};

struct TableTraits {
    /// The name under which the stay is reported to the analytics.
    const char* level = nullptr;
    LeaveTraits leave;
    ChairQuery chairQuery = ChairQuery::None;

    Relogon relogon = Relogon::Ignored;
    /// The OK of a refused logon's pop-up leaves the table.
    bool leavesWhenRefused = false;
    /// After a failed send.
    bool reconnects = false;
    /// On coming to the foreground without a room connection.
    bool reconnectsInForeground = false;

    /// The back key goes to `TableListener::onBackKey`.
    bool takesBackKey = true;
    /// Bank requests go over the room connection.
    bool usesRoomBank = false;
    bool closesRoomOnExit = false;
    /// Looped from coming on stage, and from leaving it.
    const char* music = nullptr;
    const char* musicAfter = nullptr;
    /// Loudspeaker messages cross the screen at this height.
    std::optional<float> hornStripY;
    /// A plate under each of them, for a table whose seats stand in their way: the text reads over heads and cards.
    const char* hornBacking = nullptr;
};

} // namespace table

#pragma once

#include "PublicSrc/UserService.h"

namespace hall {

/// What the bank says about the player's account.
struct tagInsureInfo {
    static constexpr size_t kSize = 33;

    bool transferAllowed = false;
    uint16_t takeFeePerMille = 0;
    int64_t gold = 0;
    int64_t bankGold = 0;

    static std::optional<tagInsureInfo> decode(wire::Reader in);
};

/// Where the bank screens differ in how they use the protocol.
struct BankHabits {
    /// A spinner covers the screen from each request to its reply.
    bool showsWait = false;
    /// The account can be opened on the room route too.
    bool opensInRoom = true;
    /// A target that was looked up is put to the player before the gold leaves, by route.
    bool confirmsInHall = true;
    bool confirmsInRoom = true;
    /// The question sets the target's name in quotation marks.
    bool quotesTarget = false;
    /// A success also sets the own user's gold in the room's user map.
    bool updatesRoomUser = false;
    /// On the room route that gold is moved by the change instead, which leaves the table's own reckoning in it.
    bool shiftsRoomUser = false;
};

/// The bank protocol on whichever route is in force. It takes the replies for as long as it lives: it updates the hall
/// data, shows the server's messages, announces changed money and then tells its screen. Passwords are as typed.
class Bank {
public:
    explicit Bank(BankHabits habits = {});
    Bank(const Bank&) = delete;

    void sendInsureEnable(const std::string& password);
    void sendInsureInfo();
    void sendSaveScore(int64_t amount);
    void sendTakeScore(int64_t amount, const std::string& password);
    /// Unless `byNickName`, the target is looked up first and the transfer goes to the nick name that is found.
    void sendTransferScore(int64_t amount, const std::string& password, bool byNickName, const std::string& target);

    /// Zeros until the first reply.
    const tagInsureInfo& info() const { return m_info; }

    std::function<void()> onOpened;
    std::function<void()> onInfo;
    std::function<void()> onSuccess;
    std::function<void()> onFailure;

private:
    struct Request;
    struct Transfer {
        int64_t amount = 0;
        std::string password;
    };

    void send(const Request& inHall, const Request& inRoom);
    void listenToRoom();
    void BankInsureResult(uint16_t sub, wire::Reader in);
    // These get the record from its first field that is read.
    void InsureEnableResult(wire::Reader in);
    void InsureInfoResult(wire::Reader in);
    void BankSuccedResult(wire::Reader in);
    void BankFailureResult(wire::Reader in);
    void BankUserInfoResult(wire::Reader in);
    void endWait() const;

    const BankHabits m_habits;
    tagInsureInfo m_info;
    std::optional<Transfer> m_pendingTransfer;
    UserService m_service;
    engine::Token m_roomReplies;
    engine::Lifetime m_lifetime;
};

} // namespace hall

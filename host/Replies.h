#pragma once

#include "engine/Token.h"

#include <cstdint>
#include <string>

namespace host {

/// A player whom WeChat or the distribution channel has vouched for.
struct Identity {
    std::string account;
    std::string headUrl;
    std::string nickName;
};

/// An account that the host wants logged in. The password is as it was typed.
struct Credentials {
    std::string account;
    std::string password;
    std::string nickName;
};

/// The calls that a host makes into the client. Whoever handles one sets its slot; handlers run on the engine thread.
struct Replies {
    engine::Slot<const std::string& /*path*/> nativeDidPickImgFinish;
    engine::Slot<> nativeQuitApp;
    engine::Slot<> UpdateConfirm;
    /// The host has looked at the newest version and offers no update.
    engine::Slot<> updateNotOffered;
    /// A host without dialogs of its own has the client put a question to the player.
    engine::Slot<const std::string& /*question*/, std::function<void()> /*onYes*/> askPlayer;
    /// And tells the player something.
    engine::Slot<const std::string& /*message*/> tellPlayer;
    engine::Slot<const Identity&, uint8_t /*gender*/> WXLoginSuccess;
    engine::Slot<const Identity&, uint8_t /*logon method*/> thirdLoginSuccess;
    engine::Slot<const Credentials&> Login;
    engine::Slot<const std::string& /*path*/> UserHeadChange;
    engine::Slot<> getPayTypeSuccess;
    engine::Slot<bool> JFTPayResult;
    engine::Slot<bool> zhifubaoResult;
    engine::Slot<bool> weixinResult;
};

/// Engine thread only.
Replies& replies();

/// Runs `call` on the engine thread in a later frame. Any thread may post.
void post(std::function<void(Replies&)> call);

/// post(&Replies::weixinResult, false) calls that slot with copies of the arguments.
template <class... Args, class... Values>
void post(engine::Slot<Args...> Replies::*slot, Values... values)
{
    post([slot, values...](Replies& target) { (target.*slot)(values...); });
}

} // namespace host

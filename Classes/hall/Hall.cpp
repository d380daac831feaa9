/*
 * Ties the hall to the game table and the host. install() stores the scene factories, then asks
 * for the HostCalls service, whose construction sets one handler for each answer the host can give
 * here.
 */
#include "hall/Hall.h"

#include "PublicSrc/PhotoBridge.h"
#include "core/GameTable.h"
#include "engine/Runtime.h"
#include "hall/Login.h"
#include "hall/Plazz.h"
#include "hall/shop/PayResults.h"
#include "host/Replies.h"

namespace hall {
namespace {

/// Holds the hall's answers to the host.
struct HostCalls {
    // Must stay declared before `tokens`: members are initialized in the order of their
    // declaration, and the initializers of `tokens` use this reference.
    host::Replies& replies = host::replies();
    std::array<engine::Token, 8> tokens{
        replies.thirdLoginSuccess.set(Login::thirdLoginSuccess),
        replies.WXLoginSuccess.set(Login::WXLoginSuccess),
        replies.Login.set(Login::accountLogin),
        replies.UserHeadChange.set(PhotoBridge::UserHeadChange),
        replies.getPayTypeSuccess.set(getPayTypeSuccess),
        replies.JFTPayResult.set(JFTPayResult),
        replies.zhifubaoResult.set(appPayResult),
        replies.weixinResult.set(appPayResult),
    };
};

} // namespace

void install()
{
    auto& games = GameTable::getInstance();
    games.createLoginScene = Login::createScene;
    games.createPlazaScene = Plazz::createScene;
    engine::service<HostCalls>();
}

} // namespace hall

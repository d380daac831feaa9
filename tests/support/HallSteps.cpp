// The steps through the hall with which most journeys begin.

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Director.h"
#include "hall/GameList.h"
#include "hall/Loading.h"
#include "hall/Login.h"
#include "hall/Plazz.h"
#include "hall/Reward.h"
#include "hall/WebNotice.h"
#include "tests/support/Journey.h"

namespace support {

bool Journey::logIn()
{
    if (!isStarted())
        start();
    screen.finishTransition();
    settle();
    if (screen.top<hall::Login>() && !screen.top<hall::Loading>() && !screen.tap("Button_login"))
        return false;
    return reachPlaza();
}

bool Journey::reachPlaza()
{
    const bool greeted = screen.waitUntil([this] {
        const auto* plaza = screen.top<hall::Plazz>();
        return plaza && plaza->hasGreeted();
    });
    if (!greeted)
        return false;
    settle();
    if (screen.top<hall::WebNotice>() && !screen.tap("Notice/Close"))
        return false;
    return !screen.top<hall::Reward>() || screen.tap("reward/Button_close");
}

bool Journey::launch(int kind)
{
    if (!(isStarted() && screen.top<hall::Plazz>() ? reachPlaza() : logIn()))
        return false;
    const std::string tile = hall::GameList::nameOf(kind);
    if (!screen.reveal(tile) || !screen.tap(tile))
        return false;
    const auto isRefused = [this] {
        const auto* popUp = screen.top<ModeLayer>();
        return popUp && popUp->type() == ModeType::Message;
    };
    screen.waitUntil([&] { return !screen.top<hall::Plazz>() || isRefused(); });
    if (screen.top<hall::Plazz>()) {
        ADD_FAILURE() << "game " << kind << " was not launched: " << popUpText().value_or("no message");
        return false;
    }
    screen.finishTransition();
    settle();
    return true;
}

} // namespace support

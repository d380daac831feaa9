/*
 * Asks for exchange rates, swaps ingots or beans for gold, and takes the replies from the hall or
 * the room. Both routes use the same payloads and the same two handlers; only the command numbers
 * differ. Rates are kept for the screen, while a completed exchange updates the hall data and
 * announces the money before its callback runs.
 */
#include "PublicSrc/Exchange.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/Prompts.h"

namespace hall {
namespace {

enum class Sub : uint16_t { QueryRates = 320, Rates = 321, Ingots = 324, Beans = 325, Result = 326 };

/// The room server has the same commands, under higher numbers.
constexpr uint16_t roomSub(Command hallSub)
{
    // The distance is fixed, so one sum serves requests and replies: Rates 321 becomes 401, Result
    // 326 becomes 406.
    return hallSub.number + 80;
}

wire::Writer exchangeRequest()
{
    const auto& data = HallDataMgr::getInstance();
    // Bytes 4 to 11 are left for the caller, who puts the 8-byte amount there: an integer for
    // ingots, a double for beans.
    return wire::Writer(78).u32(0, data.userId).text(12, kMachineIdUnits, data.machineId);
}

} // namespace

Exchange::Exchange()
{
    m_service.on(Sub::Rates, std::bind_front(&Exchange::ExchangeParameterResult, this));
    m_service.on(Sub::Result, std::bind_front(&Exchange::ExchangeResult, this));
    listenToRoom();
}

bool Exchange::sendExchangeParameter()
{
    return send(Sub::QueryRates, {});
}

bool Exchange::sendExchangeIngot(int64_t ingots)
{
    return send(Sub::Ingots, exchangeRequest().i64(4, ingots));
}

bool Exchange::sendExchangeBean(double beans)
{
    return send(Sub::Beans, exchangeRequest().f64(4, beans));
}

// False means that the route was closed and nothing was sent, so no reply will follow. True says
// only that the request was handed over.
bool Exchange::send(Command hallSub, wire::ByteView payload)
{
    if (!isRouteOpen())
        return false;
    if (HallDataMgr::getInstance().bankRoute == BankRoute::Room) {
        listenToRoom();
        NetworkMgr::getInstance().sendData(Room_Exchange, roomSub(hallSub), payload);
    } else {
        m_service.send(hallSub, payload);
    }
    return true;
}

void Exchange::listenToRoom()
{
    m_roomReplies = NetworkMgr::getInstance().registerroomfunction(Room_Exchange,
                                                                   std::bind_front(&Exchange::ExchangeGRResult, this));
}

void Exchange::ExchangeGRResult(uint16_t sub, wire::Reader in)
{
    if (sub == roomSub(Sub::Rates))
        ExchangeParameterResult(in);
    else if (sub == roomSub(Sub::Result))
        ExchangeResult(in);
}

void Exchange::ExchangeParameterResult(wire::Reader in)
{
    closeWait();
    // The second rate is read at 8, not 4; the four bytes between are skipped. m_rates changes
    // only if both reads succeed.
    const ExchangeRates rates{in.u32(0), in.u32(8)};
    if (!in.ok())
        return;
    // Left open, it would hold up the requests that wait for a free line.
    m_service.close();
    m_rates = rates;
    if (onRates)
        onRates();
}

void Exchange::ExchangeResult(wire::Reader in)
{
    closeWait();
    const bool done = in.flag(0);
    const int64_t gold = in.i64(1);
    const int64_t ingot = in.i64(9);
    const double bean = in.f64(17);
    if (!in.ok())
        return;
    m_service.close();
    // The server's text is shown for a refusal too, so this stands before the check of `done`. The
    // balances in a refused result are not taken over.
    showHint(in.tailText(25));
    if (!done)
        return;
    auto& data = HallDataMgr::getInstance();
    data.gold = gold;
    data.ingot = ingot;
    data.bean = bean;
    announce(UserDataChange::Money);
    if (onExchanged)
        onExchanged();
}

} // namespace hall

/*
 * Carries out the steps that the hall's tests share, waiting for the client to settle or for
 * dialogs to rest so that later checks see a finished state.
 */
#include "tests/hall/HallJourney.h"

#include "DataMgrSrc/NetworkMgr.h"
#include "tests/support/Look.h"

namespace hall_test {
namespace {

constexpr double kRestSeconds = 0.6;

} // namespace

void HallJourney::open(const support::Target& button)
{
    screen.tap(button);
    screen.advance(kRestSeconds);
}

void HallJourney::shoot(const std::string& name)
{
    screen.advance(kRestSeconds);
    lookAt(name);
}

void HallJourney::confirm(const std::string& text)
{
    settle();
    EXPECT_EQ(popUpText(), text);
    // A wrong text above does not end the test, so this runs even when no pop-up is open, and then
    // taps nothing.
    if (const auto* popUp = screen.top<ModeLayer>())
        screen.tap(popUp->find(ModeLayer::kTagEnsure));
    settle();
}

Bytes HallJourney::signedRequest(size_t size, size_t offset) const
{
    return Bytes(size).u32(offset, kUserId).text(offset + 4, 33, digest());
}

void HallJourney::serve(const std::string& path, const std::string& body, int status)
{
    // The handler runs after this call has returned, so it holds copies of the body and the
    // status.
    servers.onWeb(path, [=](const standin::WebRequest&) { return standin::WebReply{.body = body, .status = status}; });
}

std::vector<standin::WebRequest> HallJourney::fetched(const std::string& path, const std::string& action)
{
    settle();
    auto requests = servers.webRequests();
    // An empty action leaves the path as the only condition.
    std::erase_if(requests, [&](const auto& request) {
        return request.path != path || (!action.empty() && request.field("action") != action);
    });
    return requests;
}

void HallJourney::takeRoomRoute()
{
    data().gameKind = 200;
    auto& network = NetworkMgr::getInstance();
    network.doConnect("127.0.0.1", servers.roomPort(0), Data_Room);
    network.sendRoomLogin("");
    settle();
    data().bankRoute = BankRoute::Room;
}

} // namespace hall_test

#pragma once

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "core/Md5.h"
#include "tests/support/Journey.h"

namespace panel_test {

using support::Bytes;
using support::Line;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// As long as a password may be.
inline const std::string kBankPassword(32, 'k');

/// Opens the betting tables' panels over the plaza or a lobby, where no round disturbs the player's gold.
class PanelJourney : public support::Journey {
protected:
    PanelJourney()
    {
        account().bankEnabled = true;
        account().bankPassword = MD5Encrypt(kBankPassword);
        servers.accounts().addRobot();
    }

    static HallDataMgr& data() { return HallDataMgr::getInstance(); }
    standin::Account& account() { return servers.accounts().first(); }

    /// Logs in, and for the room route enters a room as well.
    void takeRoute(BankRoute route)
    {
        constexpr int kLandlord = 200;
        ASSERT_TRUE(logIn());
        if (route == BankRoute::Room) {
            openLobby(kLandlord);
            enterRoom(standin::kOpenRoom);
        }
        data().bankRoute = route;
    }

    template <class Panel>
    Panel& show(const std::shared_ptr<Panel>& panel = engine::make<Panel>())
    {
        constexpr int kBelowPopUps = 12;
        screen.finishTransition();
        screen.scene()->addChild(panel, kBelowPopUps);
        screen.advance(0.3);
        return *panel;
    }

    /// Taps a button, expects a pop-up with this text, and taps its OK.
    void tapAndRead(const support::Target& button, const std::string& text)
    {
        screen.tap(button);
        read(text);
    }

    void read(const std::string& text)
    {
        settle();
        ASSERT_EQ(popUpText(), text);
        screen.tap(data().currentPopLayer()->find(ModeLayer::kTagEnsure));
        settle();
    }
};

/// The same journey on both bank routes.
class RoutedPanelJourney : public PanelJourney, public testing::WithParamInterface<BankRoute> {
protected:
    /// A message's sub commands on the two routes.
    struct Subs {
        uint16_t hall;
        uint16_t room;
    };

    bool inRoom() const { return GetParam() == BankRoute::Room; }

    std::vector<Bytes> asked(Subs subs, uint16_t roomMain = 5)
    {
        return inRoom() ? sent(Line::Room, roomMain, subs.room) : sent(Line::Login, 3, subs.hall);
    }

    /// A message that nobody asked for. The login line is opened for it if need be.
    void answer(Subs subs, const Bytes& body, uint16_t roomMain = 5)
    {
        constexpr uint16_t kUnserved = 999;
        if (inRoom())
            return send(Line::Room, roomMain, subs.room, body);
        if (!servers.connection(Line::Login)) {
            NetworkMgr::getInstance().sendUserService(kUnserved, {});
            settle();
        }
        send(Line::Login, 3, subs.hall, body);
    }
};

inline const auto kRoutes = testing::Values(BankRoute::Hall, BankRoute::Room);

inline std::string routeName(const testing::TestParamInfo<BankRoute>& info)
{
    return info.param == BankRoute::Room ? "Room" : "Hall";
}

} // namespace panel_test

#pragma once

#include "tests/standin/Operator.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Look.h"
#include "tests/support/Screen.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

class Client;

namespace support {

using standin::Bytes;
using standin::Line;

/// The real client, headless, against the stand-in servers over real sockets.
///
/// Both run on one clock that moves only with `screen`'s frames, and before every frame all traffic is settled, so a
/// journey takes the same course however loaded the machine is. It fails on a missing resource and on a secret in the
/// log.
class Journey : public testing::Test {
protected:
    Journey();
    ~Journey() override;

    /// Launches the client and steps until its first scene is up. Prepare `servers`, `host` and `moreSettings` before.
    void start();
    void stop();
    /// A new run on the same writable path.
    void restart();
    bool isStarted() const { return m_client != nullptr; }
    Client& client() const;

    /// Starts the client if need be, taps the login button unless a remembered account logs on by itself, and closes
    /// what the plaza pops up. Use these three with ASSERT_TRUE.
    bool logIn();
    /// Waits until a plaza has come up, and closes what it pops up.
    bool reachPlaza();
    /// Taps a game's tile, after logging in if need be, and waits for its download and for its lobby.
    bool launch(int kind);

    /// Delivers, without game time passing, until whatever either side has sent has been handled, answers included,
    /// and no web request or picture load is under way. Package downloads need frames: use `screen.waitUntil`.
    void settle();
    /// Sends from the servers, and settles.
    void send(Line line, uint16_t main, uint16_t sub, const Bytes& body = {});
    void sendGame(uint16_t sub, const Bytes& body = {}) { send(Line::Room, 200, sub, body); }
    /// Settles, and gives the bodies of the client's packets with that command so far.
    std::vector<Bytes> sent(Line line, uint16_t main, uint16_t sub);
    std::vector<Bytes> sentGame(uint16_t sub) { return sent(Line::Room, 200, sub); }

    // The way to a table, by taps. Each step throws when it cannot be taken.

    /// From the plaza, or from before it, through the package's download to the game's room list.
    void openLobby(int kind);
    /// Taps a room of the list; `standin::RoomIndex` names them.
    void tapRoom(int index);
    /// Taps a room, gives its password, and waits until the player is seated or can choose a seat.
    void enterRoom(int index);
    /// Taps a seat of the table or desk list's current page.
    void tapSeat(int table, int chair);
    /// From wherever the player is on that way, until the game's table is on stage. Where the lobby lists tables, it
    /// takes that chair of the first one, or without a chair any seat.
    void sitDown(int kind, int room = standin::kOpenRoom, std::optional<int> chair = std::nullopt);

    /// Sends the client to the background for that long, and brings it back.
    void stayInBackground(int seconds);
    /// The text of the modal pop-up; nothing when none is shown.
    std::optional<std::string> popUpText() const;
    /// Gives the robot on that chair of the own table other gold, which the client learns as it sits down again.
    void changeGold(int chair, int64_t gold);

    /// Takes the screenshot and fails on whatever a player could not read in it.
    void lookAt(const std::string& name, std::span<const LookAllowance> allowed = {})
    {
        screen.screenshot(name);
        expectReadable(name, allowed);
    }

    LogCapture logs;
    /// The client's writable path.
    TempFolder folder;
    standin::Operator servers;
    FakeHost host;
    Screen screen;
    /// Further members of the settings file, like `"pay_host": "..."`.
    std::string moreSettings;
    /// Clear it while a web handler of the test holds its reply back.
    bool settlesWeb = true;

private:
    void require(bool done, const std::string& step) const;
    bool isQuiet();
    bool isQuiet(Line line);
    bool hasArrived(Line line);
    std::string describeTraffic(Line line) const;
    bool areThreadsAtWork() const;
    void expectNoSecretInLog() const;

    std::unique_ptr<Client> m_client;
};

} // namespace support

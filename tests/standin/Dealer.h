#pragma once

#include "tests/standin/Table.h"

namespace standin {

/// The answer to the game option: the game status byte and the scene record.
struct SceneRecord {
    uint8_t status = 0;
    Bytes record;
};

/// Runs one game at one table. It is made when the first person sits down, and ends, with its timers and robots,
/// when the last one has left. The hooks are called for people, never for robots.
class Dealer {
public:
    explicit Dealer(Table& table) : m_table(table) {}
    virtual ~Dealer() = default;

    /// The player has a seat; the client has not opened its table screen yet. The place to seat robots.
    virtual void onSit(Player&) {}
    /// The state of the table as this player may see it. Asked again after a reconnection.
    virtual SceneRecord scene(Player&) { return {}; }
    /// The scene has been sent, so game messages reach the player from now on.
    virtual void onSceneSent(Player&) {}
    /// The player's status has become Ready.
    virtual void onReady(Player&) {}
    /// Room main 200.
    virtual void onGameMessage(Player&, uint16_t /*sub*/, const Bytes&) {}
    /// Room main 100, but for the game option, ready and chat.
    virtual void onFrameMessage(Player&, uint16_t /*sub*/, const Bytes&) {}
    /// The player is about to stand up, and still has the chair.
    virtual void onLeave(Player&) {}
    /// Whether a player whose connection is lost keeps the seat until they log on again.
    virtual bool keepsSeat(const Player& player) const { return player.status == Status::Playing; }
    /// A player who kept the seat has logged on again; the client will ask for the scene.
    virtual void onReconnect(Player&) {}

protected:
    Table& table() const { return m_table; }
    Random& random() const { return m_table.random(); }

private:
    Table& m_table;
};

/// The dealers that the files of dealers/ have registered, by game kind.
std::map<int, DealerFactory>& registeredDealers();

/// At namespace scope in a dealer's file: `const DealerFor<StudDealer> kRegistration{801};`
template <class Game>
struct DealerFor {
    DealerFor(std::initializer_list<int> kinds)
    {
        for (const int kind : kinds)
            registeredDealers()[kind] = [](Table& table) { return std::make_unique<Game>(table); };
    }
};

} // namespace standin

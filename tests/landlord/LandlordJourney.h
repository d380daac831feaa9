#pragma once

#include "table/landlord/CardsNode.h"
#include "tests/landlord/CardText.h"
#include "tests/support/Journey.h"
#include "tests/support/Look.h"

namespace landlord::test {

using support::Bytes;
using support::Line;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kClassic = 200;
constexpr int kVariant = 26;

/// The player sits on chair 1, so that chairs and seat directions differ.
constexpr int kPrevious = 0;
constexpr int kOwn = 1;
constexpr int kNext = 2;
constexpr int kNobody = 0xFFFF;

/// The own hand of the scripted rounds, and their bottom cards.
inline const Cards kHand = cards("33 45678 999 JJ KKKK 2");
inline const Cards kBottom = cards("TAW");

/// A record of a play, of a pass and of the own play, which are alike in both games.
Bytes played(int chair, int current, const Cards& cards);
Bytes passed(int chair, int current, bool trickOver = false);
Bytes ownPlay(const Cards& cards);

/// A player at a landlord table.
class LandlordJourney : public support::Journey {
protected:
    /// Takes a seat at a table whose messages all come from the test, and gets ready.
    void sitAtScriptedTable(int kind, int room = standin::kOpenRoom);
    /// Sends a scene record as the answer to the game option does.
    void restore(int status, const Bytes& record);

    CardsNode& hand(int dir = 0);
    std::string raised() { return ranks(hand().getSelectCards()); }
    /// The cards that a seat direction has lying in the trick.
    std::string trick(int dir);
    std::string tip(int dir);
    /// Empty when the clock does not run.
    std::string clock(int dir) { return textIfShown("clock" + std::to_string(dir)); }
    std::string textIfShown(const std::string& name) { return screen.isShown(name) ? screen.textOf(name) : ""; }
    bool isOffered(const char* button);
    /// Checks that the own hand lies on the felt, its last card's border clear of the table's rim.
    void expectHandOnFelt();

    /// A point on the part of an own card that the next card leaves free.
    engine::Vec2 pointOn(Card card);
    void tapCards(const Cards& picked);
    void dragOver(Card from, Card to);

    /// Plays a dealer's round until its result: `answerQuestion` finds the landlord, and the hints play the tricks.
    void playRound(const std::function<void()>& answerQuestion);
    /// Sends each record and checks that the screen stays as it is.
    void expectIgnored(const std::vector<std::pair<int, Bytes>>& messages,
                       const std::vector<std::pair<int, Bytes>>& scenes);
    void expectLobby();
    /// Lets the cards come to rest first, and checks that the player can read what the table shows.
    void shot(const std::string& name, std::span<const support::LookAllowance> allowed = {});
};

} // namespace landlord::test

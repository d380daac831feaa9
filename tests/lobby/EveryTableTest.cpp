// What every game's table shares, whatever its family.

#include "core/GameTable.h"
#include "tests/support/Tour.h"

#include <optional>

namespace {

using standin::Line;

// Main command of the game's own traffic, which leaveBy leaves out because its timing would make
// two equal exits differ.
constexpr uint16_t kGameMain = 200;

struct Table {
    int kind;
    /// What a player taps to leave, a menu first where the button is in one.
    std::vector<support::Target> backButton;
};

// A target can be a name, a path or, as for kind 104, a plain number. A kind missing here fails
// HoldsEveryRowOfTheGameTable.
const Table kTables[] = {
    {200, {"back_btn"}},     {26, {"back_btn"}},     {27, {"back_btn"}},
    {36, {"back_btn"}},      {50, {"back_btn"}},     {104, {0}},
    {11, {"Button_return"}}, {127, {"btExit"}},      {601, {"rightTopBg/exitBtn"}},
    {602, {"btn_back"}},     {2010, {"returnHall"}}, {922, {"returnHall"}},
    {2015, {"returnHall"}},  {6, {"leaveBtn"}},      {801, {"optionBtn", "leaveBtn"}},
    {802, {"Btn_Back"}},     {901, {"quit"}},        {902, {"Button_show", "Button_back"}},
};

void PrintTo(const Table& table, std::ostream* out)
{
    *out << "kind " << table.kind;
}

/// What a way out of the table has led to, a moment later.
struct Outcome {
    std::optional<std::string> popUp;
    bool atTable;
    /// Main and sub command of each request to the room server, but for the game's own, which follow its clock.
    std::vector<std::pair<uint16_t, uint16_t>> requests;

    bool operator==(const Outcome&) const = default;
};

// GoogleTest picks this overload up for its failure messages, so a mismatch reads as text instead
// of raw bytes.
void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << "pop-up \"" << outcome.popUp.value_or("none") << "\", " << (outcome.atTable ? "at" : "off")
         << " the table,";
    for (const auto& [main, sub] : outcome.requests)
        *out << ' ' << main << '/' << sub;
}

class EveryTable : public support::Tour, public testing::WithParamInterface<Table> {
protected:
    // Goes to the table, lets two seconds pass, then forgets earlier traffic so that the outcome
    // holds only what followed the press. The extra second and settle() give delayed pop-ups and
    // replies time to arrive.
    Outcome leaveBy(const std::function<void()>& press)
    {
        goToTable(GetParam().kind);
        screen.advance(2);
        servers.clearReceived();
        press();
        screen.advance(1);
        settle();
        Outcome outcome{.popUp = popUpText(), .atTable = isInGame(), .requests = {}};
        for (const standin::Packet& packet : servers.received())
            if (packet.line == Line::Room && packet.main != kGameMain)
                outcome.requests.emplace_back(packet.main, packet.sub);
        return outcome;
    }
};

TEST_P(EveryTable, TheBackKeyDoesWhatTheBackButtonDoes)
{
    const Outcome byKey = leaveBy([this] { screen.pressBack(); });
    EXPECT_THAT(host.calls("exitToOs"), testing::IsEmpty());
    // The second exit needs a fresh start, since the first may have left the table or put a pop-up
    // over it.
    restart();
    const Outcome byButton = leaveBy([this] {
        for (const support::Target& button : GetParam().backButton) {
            // The pause before each tap gives a menu opened by the previous one time to come up.
            screen.advance(0.5);
            ASSERT_TRUE(screen.tap(button));
        }
    });
    EXPECT_EQ(byKey, byButton);
}

using TableList = support::Journey;

TEST_F(TableList, HoldsEveryRowOfTheGameTable)
{
    start();
    std::vector<int> listed;
    for (const Table& table : kTables)
        listed.push_back(table.kind);
    std::vector<int> rows;
    for (const auto& [kind, row] : GameTable::getInstance().rows())
        rows.push_back(kind);
    // Only the list above is sorted; the rows are compared in the order they are walked, so they
    // have to come in ascending order.
    std::ranges::sort(listed);
    EXPECT_EQ(listed, rows);
}

INSTANTIATE_TEST_SUITE_P(Lobby, EveryTable, testing::ValuesIn(kTables),
                         [](const auto& info) { return "kind" + std::to_string(info.param.kind); });

} // namespace

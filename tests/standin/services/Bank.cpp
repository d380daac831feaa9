// The bank and the exchange, on the login server and in the rooms.

#include "tests/standin/Operator.h"

namespace standin {
namespace {

constexpr int kTakeFeePerMille = 10;
constexpr int kGoldPerBean = 10'000;
constexpr int kGoldPerIngot = 1'000;

/// One request of one account, answered in the form of the line that it came on.
struct Teller {
    // The references are borrowed for the handling of one message, so a Teller must not be kept
    // after that.
    Operator& servers;
    Connection& client;
    Account& account;

    bool inRoom() const { return client.line() == Line::Room; }

    /// `head` is the count of unread bytes before the record, on the login line and in a room.
    void reply(int loginSub, int roomSub, std::array<size_t, 2> head, const Bytes& record) const
    {
        // The flag from inRoom serves as the index, 0 for the login line and 1 for a room, so head
        // has to list the login count first.
        client.send(inRoom() ? 5 : 3, inRoom() ? roomSub : loginSub, Bytes(head[inRoom()]).append(record));
    }

    void fail(std::string_view reason) const { reply(167, 102, {4, 5}, Bytes().appendText(reason)); }

    // Callers change the balances first, because the reply carries the new ones.
    void succeed(const std::string& kind, int64_t amount, int64_t fee) const
    {
        account.statement.push_back({kind, amount, fee});
        reply(166, 101, {4, 1}, Bytes(16).i64(0, account.gold).i64(8, account.bankGold).appendText(kind + "成功"));
        announceScore();
    }

    void announceScore() const
    {
        if (client.player)
            client.player->room.announceScore(*client.player);
    }

    // On false the refusal has already been sent, so the caller just returns. An account without
    // an open bank gets the same answer as a wrong password.
    bool mayDraw(int64_t amount, const std::string& password) const
    {
        if (!account.bankEnabled || password != account.bankPassword)
            fail("银行密码不正确");
        else if (amount <= 0 || amount > account.bankGold)
            fail("银行存款不足");
        else
            return true;
        return false;
    }

    void open(const std::string& password) const
    {
        // A second opening is refused before the password is stored, so it cannot replace the
        // first one. The leading byte tells the client the result, 0 here and 1 on success.
        if (account.bankEnabled)
            return reply(170, 104, {0, 1}, Bytes(1).appendText("银行已经开通"));
        account.bankEnabled = true;
        account.bankPassword = password;
        reply(170, 104, {0, 1}, Bytes::of({1}).appendText("银行开通成功"));
    }

    void query() const
    {
        reply(164, 100, {0, 1},
              Bytes(33).u8(0, 1).u16(1, kTakeFeePerMille).i64(9, account.gold).i64(17, account.bankGold));
    }

    void save(int64_t amount) const
    {
        if (amount <= 0 || amount > account.gold)
            return fail("携带的金币不足");
        account.gold -= amount;
        account.bankGold += amount;
        succeed("存款", amount, 0);
    }

    void take(int64_t amount, const std::string& password) const
    {
        if (!mayDraw(amount, password))
            return;
        // The fee is one per cent, rounded down, and comes out of what the player receives. Taking
        // 12,345 lowers the bank by 12,345, costs 123 and adds 12,222 to the gold. Amounts below
        // 100 cost nothing.
        const int64_t fee = amount * kTakeFeePerMille / 1000;
        account.bankGold -= amount;
        account.gold += amount - fee;
        succeed("取款", amount, fee);
    }

    void transfer(int64_t amount, const std::string& password, const std::string& nick) const
    {
        Account* target = servers.accounts().byNick(nick);
        // The target is checked before the password, so an unknown nick is reported even if the
        // password is wrong as well. Sending to oneself counts as not found.
        if (!target || target == &account)
            return fail("找不到该玩家");
        if (!mayDraw(amount, password))
            return;
        account.bankGold -= amount;
        // The gold moves from bank to bank without a fee. Only the sender gets a statement entry
        // and a reply.
        target->bankGold += amount;
        succeed("赠送", amount, 0);
    }

    void findTarget(const std::string& typed) const
    {
        // Accepts a game id or a nick and answers with the nick, which is what transfer expects.
        // The first account that fits wins, even if its nick is another account's number.
        for (const Account& other : servers.accounts().all()) {
            if (std::to_string(other.gameId) == typed || other.nick == typed)
                return reply(169, 103, {4, 5}, Bytes().appendText(other.nick));
        }
        fail("找不到该玩家");
    }

    void exchange(int64_t ingots, double beans) const
    {
        // Both amounts are checked before either is taken, so a refusal changes nothing. A bean
        // amount that is not a number fails the comparisons and is refused too, while zero is
        // accepted.
        const bool affordable = ingots >= 0 && ingots <= account.ingot && beans >= 0 && beans <= account.beans;
        if (affordable) {
            account.ingot -= ingots;
            account.beans -= beans;
            // Part beans count, and the product is cut to whole gold: 2.5 beans give 25,000.
            account.gold += ingots * kGoldPerIngot + static_cast<int64_t>(beans * kGoldPerBean);
        }
        // The balances are sent after a refusal too, still unchanged, with the first byte at 0.
        Bytes result = Bytes(25).u8(0, affordable).i64(1, account.gold).i64(9, account.ingot).f64(17, account.beans);
        client.send(inRoom() ? 7 : 3, inRoom() ? 406 : 326, result.appendText(affordable ? "兑换成功" : "余额不足"));
    }
};

using Step = void (*)(const Teller&, const Bytes&);

void serveLogin(Operator& servers)
{
    const auto on = [&servers](uint16_t sub, Step step) {
        servers.on(Line::Login, 3, sub, [&servers, step](Connection& client, const Bytes& body) {
            // Requests on this line begin with the user id in four bytes, which is why the amounts
            // start at 4. An unknown id gets no answer.
            if (Account* account = servers.accounts().byUserId(body.u32(0)))
                step({servers, client, *account}, body);
        });
    };
    on(160, [](auto& teller, auto& body) { teller.open(body.text(70, 33)); });
    on(161, [](auto& teller, auto& body) { teller.save(body.i64(4)); });
    on(162, [](auto& teller, auto& body) { teller.take(body.i64(4), body.text(12, 33)); });
    // Text takes two bytes a character: the password fills 33 * 2 = 66 bytes from 12, so the nick
    // starts at 78.
    on(163, [](auto& teller, auto& body) { teller.transfer(body.i64(4), body.text(12, 33), body.text(78, 32)); });
    on(165, [](auto& teller, auto&) { teller.query(); });
    on(324, [](auto& teller, auto& body) { teller.exchange(body.i64(4), 0); });
    on(325, [](auto& teller, auto& body) { teller.exchange(0, body.f64(4)); });
    // This one does not say who is asking.
    servers.on(Line::Login, 3, 168, [&servers](Connection& client, const Bytes& body) {
        // The search does not look at the teller's own account, so the first one merely fills the
        // place.
        Teller{servers, client, servers.accounts().first()}.findTarget(body.text(1, 32));
    });
}

void serveRooms(Operator& servers)
{
    const auto on = [&servers](uint16_t main, uint16_t sub, Step step) {
        servers.on(Line::Room, main, sub, [&servers, step](Connection& client, const Bytes& body) {
            // The account comes from the connection's player and not from the message, and a
            // connection without a player is ignored.
            if (client.player)
                step({servers, client, client.player->account}, body);
        });
    };
    on(5, 1, [](auto& teller, auto& body) { teller.open(body.text(71, 33)); });
    on(5, 2, [](auto& teller, auto&) { teller.query(); });
    on(5, 3, [](auto& teller, auto& body) { teller.save(body.i64(1)); });
    on(5, 4, [](auto& teller, auto& body) { teller.take(body.i64(1), body.text(9, 33)); });
    // The nick comes before the password here, the other way round from the login line: 9 + 32 * 2
    // = 73.
    on(5, 5, [](auto& teller, auto& body) { teller.transfer(body.i64(1), body.text(73, 33), body.text(9, 32)); });
    on(5, 6, [](auto& teller, auto& body) { teller.findTarget(body.text(2, 32)); });
    on(7, 404, [](auto& teller, auto& body) { teller.exchange(body.i64(4), 0); });
    on(7, 405, [](auto& teller, auto& body) { teller.exchange(0, body.f64(4)); });
}

const Service kBank([](Operator& servers) {
    serveLogin(servers);
    serveRooms(servers);
    const Bytes rates = Bytes(12).u32(0, 1).u32(8, kGoldPerBean);
    // The handlers keep copies of the rates, since the local record is gone by the time a request
    // arrives.
    servers.on(Line::Login, 3, 320, [rates](Connection& client, const Bytes&) { client.send(3, 321, rates); });
    servers.on(Line::Room, 7, 400, [rates](Connection& client, const Bytes&) { client.send(7, 401, rates); });
});

} // namespace
} // namespace standin

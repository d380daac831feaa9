// The login server's user service, but for the bank: personal data, sign-in, allowance and tasks.

#include "tests/standin/Operator.h"

#include <utility>

namespace standin {
namespace {

constexpr std::array<int64_t, 7> kSignInRewards{1000, 2000, 3000, 5000, 8000, 12'000, 20'000};
constexpr int64_t kAllowanceThreshold = 5000;
constexpr int64_t kAllowance = 6000;
constexpr int kAllowanceTakes = 3;

struct TaskInfo {
    int id;
    int type;
    int kind;
    int target;
    int64_t gold;
    const char* description;
};
constexpr std::array kTasks{TaskInfo{1, 0, 200, 1, 2000, "新手见面礼：领取任务即可完成"},
                            TaskInfo{2, 1, 200, 10, 8000, "在斗地主中完成10局游戏"},
                            TaskInfo{3, 2, 27, 20, 15'000, "在四人牛牛中完成20局游戏"}};
enum TaskState { kNotTaken, kTaken, kCollected };

struct Visit {
    Operator& servers;
    Connection& client;
    Account& account;
    const Bytes& body;

    void reply(uint16_t sub, const Bytes& record) const { client.send(3, sub, record); }
    void accept(std::string_view text) const { reply(500, Bytes(4).appendText(text)); }
    void refuse(std::string_view text) const { reply(501, Bytes(4).appendText(text)); }
};

void changePassword(const Visit& visit, std::string& password)
{
    if (visit.body.text(70, 33) != password)
        return visit.refuse("原密码不正确");
    password = visit.body.text(4, 33);
    visit.accept("密码修改成功");
}

void changeIndividual(const Visit& visit)
{
    const std::string nick = visit.body.text(75, visit.body.u16(71) / 2);
    if (const Account* holder = visit.servers.accounts().byNick(nick); holder && holder != &visit.account)
        return visit.refuse("此昵称已被使用");
    visit.account.nick = nick;
    visit.account.gender = visit.body.u8(0);
    visit.accept("资料修改成功");
}

void changeFace(const Visit& visit, uint16_t faceId, uint16_t customFaceId)
{
    visit.account.faceId = faceId;
    visit.account.customFaceId = customFaceId;
    visit.reply(120, Bytes(4).u16(0, faceId).u16(2, customFaceId));
}

void signInState(const Visit& visit)
{
    auto& counters = visit.account.counters;
    visit.reply(221, Bytes(59).u16(0, counters["days"]).u8(2, counters["signed"]).array(3, 8, kSignInRewards));
}

void signIn(const Visit& visit)
{
    auto& counters = visit.account.counters;
    if (std::exchange(counters["signed"], 1))
        return visit.reply(223, Bytes(9).appendText("今天已经签到过了"));
    visit.account.gold += kSignInRewards[std::min<size_t>(counters["days"]++, 6)];
    visit.reply(223, Bytes(9).u8(0, 1).i64(1, visit.account.gold).appendText("签到成功"));
}

void takeAllowance(const Visit& visit)
{
    Account& account = visit.account;
    int64_t& takes = account.counters["allowances"];
    const bool due = takes < kAllowanceTakes && account.gold + account.bankGold <= kAllowanceThreshold;
    if (due) {
        ++takes;
        account.gold += kAllowance;
    }
    visit.reply(263, Bytes(9).u8(0, due).i64(1, account.gold).appendText(due ? "低保领取成功" : "您不能领取低保"));
}

int64_t& stateOf(Account& account, const TaskInfo& task)
{
    return account.counters["task" + std::to_string(task.id)];
}

/// Taking a task counts as its first step, and every round played as another.
int progressOf(const Account& account)
{
    return static_cast<int>(1 + account.wins + account.losses + account.draws);
}

void listTasks(const Visit& visit)
{
    Bytes list = Bytes(2).u16(0, kTasks.size());
    Bytes states(2);
    for (const TaskInfo& task : kTasks) {
        Bytes record = Bytes(173).u16(0, task.id).u16(2, task.type).u16(4, task.target).u16(7, task.kind);
        record.u32(9, 3600 * task.id).array(13, 8, {task.gold, task.id, 2 * task.gold, 2 * task.id});
        record.text(45, 64, task.description).appendText(task.description);
        list.append(Bytes(2).u16(0, record.size())).append(record);

        const int progress = std::min(progressOf(visit.account), task.target);
        if (const int64_t state = stateOf(visit.account, task); state != kNotTaken)
            states.append(
                Bytes(5).u16(0, task.id).u16(2, progress).u8(4, state == kCollected ? 3 : progress == task.target));
    }
    visit.reply(244, list);
    visit.reply(243, states.u16(0, states.size() / 5));
}

void advanceTask(const Visit& visit, TaskState next)
{
    Account& account = visit.account;
    const auto task = std::ranges::find(kTasks, visit.body.u16(0), &TaskInfo::id);
    if (task == kTasks.end() || stateOf(account, *task) != next - 1 ||
        (next == kCollected && progressOf(account) < task->target))
        return visit.reply(245, Bytes(19).appendText("任务状态不符"));
    stateOf(account, *task) = next;
    if (next == kTaken)
        return visit.reply(245, Bytes(19).u8(0, 1).appendText("任务领取成功"));
    account.gold += task->gold;
    account.ingot += task->id;
    visit.reply(245, Bytes(19).u8(0, 1).i64(3, account.gold).i64(11, account.ingot).appendText("奖励领取成功"));
}

const Service kPlayers([](Operator& servers) {
    const auto on = [&servers](uint16_t sub, size_t userIdOffset, void (*serve)(const Visit&)) {
        servers.on(Line::Login, 3, sub, [&servers, userIdOffset, serve](Connection& client, const Bytes& body) {
            if (Account* account = servers.accounts().byUserId(body.u32(userIdOffset)))
                serve({servers, client, *account, body});
        });
    };
    on(101, 0, [](const Visit& visit) { changePassword(visit, visit.account.password); });
    on(102, 0, [](const Visit& visit) { changePassword(visit, visit.account.bankPassword); });
    on(122, 2, [](const Visit& visit) { changeFace(visit, visit.body.u16(0), 0); });
    on(123, 0, [](const Visit& visit) { changeFace(visit, visit.account.faceId, 1); });
    on(152, 1, changeIndividual);
    on(220, 0, signInState);
    on(222, 0, signIn);
    on(240, 0, listTasks);
    on(241, 2, [](const Visit& visit) { advanceTask(visit, kTaken); });
    on(242, 2, [](const Visit& visit) { advanceTask(visit, kCollected); });
    on(261, 0, takeAllowance);
    servers.on(Line::Login, 3, 260, [](Connection& client, const Bytes&) {
        client.send(3, 262, Bytes(17).i64(0, kAllowanceThreshold).i64(8, kAllowance).u8(16, kAllowanceTakes));
    });
});

} // namespace
} // namespace standin

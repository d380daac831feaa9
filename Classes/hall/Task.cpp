#include "hall/Task.h"

#include "DataMgrSrc/GameConfigMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/Prompts.h"
#include "core/ScoreText.h"
#include "engine/Log.h"
#include "engine/ui/Ui.h"

namespace hall {

using namespace engine;

namespace {

enum class Sub : uint16_t { Load = 240, Take = 241, Collect = 242, States = 243, List = 244, Result = 245 };

using State = _tagTaskStatus::State;

constexpr float kSlideSeconds = 0.2f;
constexpr float kPatience = 10;
constexpr float kBalanceWidth = 145;
constexpr int kFirstRowTag = 1000;

bool isOffered(const _tagTaskParameter& task)
{
    const int current = HallDataMgr::getInstance().gameKind;
    return (current == kNoGameKind || current == task.gameKind) &&
           GameConfigMgr::getInstance().isGameActive(task.gameKind);
}

std::string iconOf(uint16_t type)
{
    return format("task_res/task_type_%d.png", type == 1 ? 2 : type == 2 ? 1 : 0);
}

} // namespace

Task::Task() : SlidePage("task_res/Task.csb", "button_return") {}

void Task::init()
{
    SlidePage::init();
    markListEnds(*this, ui::get<ui::ListView>(root(), "tasks"));
    showBalances();
    m_service.on(Sub::List, std::bind_front(&Task::TaskListResult, this));
    m_service.on(Sub::States, std::bind_front(&Task::TaskInfoResult, this));
    m_service.on(Sub::Result, std::bind_front(&Task::TaskResult, this));
}

void Task::popTask()
{
    scheduleOnce("taskTemp", kPatience, closeWait);
    slideIn(kSlideSeconds, [this] {
        showWait("正在加载任务,请稍后...");
        sendLoadTask();
    });
}

void Task::sendLoadTask()
{
    m_service.send(Sub::Load, userRequest(70));
}

void Task::sendTakeTask(uint16_t id)
{
    m_service.send(Sub::Take, deviceRequest(2).u16(0, id));
}

void Task::sendTaskReward(uint16_t id)
{
    m_service.send(Sub::Collect, deviceRequest(2).u16(0, id));
}

void Task::TaskListResult(wire::Reader in)
{
    closeWait();
    const auto tasks = _tagTaskParameter::decodeList(in);
    if (!tasks)
        return;
    m_tasks.clear();
    for (const _tagTaskParameter& task : *tasks) {
        if (isOffered(task))
            m_tasks.emplace(task.id, task);
    }
    initTasklist();
}

void Task::TaskInfoResult(wire::Reader in)
{
    closeWait();
    const auto states = _tagTaskStatus::decodeList(in);
    if (!states)
        return;
    for (const _tagTaskStatus& status : *states) {
        if (const auto task = m_tasks.find(status.id); task != m_tasks.end())
            updateTask(status, task->second);
    }
    m_service.close();
}

void Task::TaskResult(wire::Reader in)
{
    const auto outcome = TaskOutcome::decode(in);
    if (!outcome)
        return;
    m_service.close();
    showMessage(kSystemTitle, outcome->message);
    if (!outcome->succeeded)
        return;
    sendLoadTask();
    if (outcome->gold <= 0)
        return;
    auto& data = HallDataMgr::getInstance();
    data.gold = outcome->gold;
    data.ingot = outcome->ingot;
    if (const UserPtr user = data.getUserData(data.userId)) {
        user->gold = outcome->gold;
        user->ingot = outcome->ingot;
    }
    showBalances();
    announce(UserDataChange::Money);
}

void Task::showBalances()
{
    const auto& data = HallDataMgr::getInstance();
    setFittedText(root(), "user_gold", getScorewithComma(data.gold), kBalanceWidth);
    setFittedText(root(), "user_bean", format("%0.2f", data.bean), kBalanceWidth);
}

void Task::initTasklist()
{
    auto& list = ui::get<ui::ListView>(root(), "tasks");
    const float offset = list.offset();
    list.removeAllItems();
    for (const auto& [id, task] : m_tasks)
        fillRow(list.pushItem(ui::loadLayout("task_res/oneTask.csb")), task);
    list.scrollTo(offset);
    ui::get(root(), "no_tasks").setVisible(m_tasks.empty());
}

void Task::fillRow(Node& row, const _tagTaskParameter& task)
{
    logInfo("任务名称 " + task.name);
    row.setTag(kFirstRowTag + task.id);
    ui::get<Sprite>(row, "task_icon").setPicture(iconOf(task.type));
    ui::setText(row, "Text_taskDes", task.description);
    ui::setText(row, "Text_hour", format("%02u时", task.timeLimit / 3600));
    ui::setText(row, "Text_min", format(": %02u分", task.timeLimit % 3600 / 60));
    ui::setText(row, "Text_second", format(": %02u秒", task.timeLimit % 60));
    ui::setText(row, "Text_gener_coin", std::to_string(task.standardGold));
    ui::setText(row, "Text_gener_ingot", std::to_string(task.standardIngot));
    ui::setText(row, "Text_hy_coin", std::to_string(task.memberGold));
    ui::setText(row, "Text_hy_ingot", std::to_string(task.memberIngot));

    for (const auto& [name, send] :
         {std::pair("task_take", &Task::sendTakeTask), std::pair("task_reward", &Task::sendTaskReward)}) {
        auto& button = ui::get<ui::Button>(row, name);
        button.onClick([this, &button, send, id = task.id] {
            button.setVisible(false);
            (this->*send)(id);
        });
    }
}

void Task::updateTask(const _tagTaskStatus& status, const _tagTaskParameter& task)
{
    Node& row = ui::get(ui::get(root(), "tasks"), kFirstRowTag + task.id);
    ui::get(row, "task_take").setVisible(false);
    ui::get(row, "task_playing").setVisible(status.state == State::Playing);
    ui::get(row, "task_reward").setVisible(status.state == State::RewardWaiting);
    ui::get(row, "task_lose").setVisible(status.state == State::Failed);
    ui::get(row, "task_flish").setVisible(status.state == State::Finished);

    ui::get(row, "task_progress").setVisible(true);
    ui::setText(row, "task_per", format("%d/%d", status.progress, task.target));
    ui::get<ui::LoadingBar>(row, "Image_progress_full")
        .setPercent(task.target > 0 ? 100.0f * status.progress / task.target : 0);
}

} // namespace hall

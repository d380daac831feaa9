#pragma once

#include "PublicSrc/UserService.h"
#include "hall/Screens.h"
#include "hall/TaskRecords.h"

namespace hall {

/// The task screen: the tasks of the active games with their rewards and the player's progress.
class Task : public SlidePage {
public:
    static constexpr int kTag = 3000;

    Task();
    void popTask();

protected:
    void init() override;

private:
    void sendLoadTask();
    void sendTakeTask(uint16_t id);
    void sendTaskReward(uint16_t id);
    void TaskListResult(wire::Reader in);
    void TaskInfoResult(wire::Reader in);
    void TaskResult(wire::Reader in);

    void showBalances();
    void initTasklist();
    void fillRow(engine::Node& row, const _tagTaskParameter& task);
    void updateTask(const _tagTaskStatus& status, const _tagTaskParameter& task);

    UserService m_service;
    std::map<uint16_t, _tagTaskParameter> m_tasks;
};

} // namespace hall

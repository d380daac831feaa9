#include "PublicSrc/Prompts.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Director.h"

namespace hall {

void showMessage(const std::string& title, const std::string& text)
{
    HallDataMgr::getInstance().AddpopLayer(title, text, ModeType::Message);
}

void showHint(const std::string& text)
{
    showMessage("提示", text);
}

bool refuse(const std::string& hint)
{
    if (!hint.empty())
        showHint(hint);
    return !hint.empty();
}

void showReminder(const std::string& text)
{
    HallDataMgr::getInstance().AddpopLayer("", text, ModeType::Reminder);
}

void askQuestion(const std::string& title, const std::string& text, std::function<void()> onYes)
{
    HallDataMgr::getInstance().AddpopLayer(title, text, ModeType::Question)->setEnsureCallback(std::move(onYes));
}

void askToQuit(const std::string& question)
{
    askQuestion("提示", question, [] { engine::director().end(); });
}

void showWait(const std::string& text)
{
    HallDataMgr::getInstance().AddpopLayer("", text, text.empty() ? ModeType::Wait : ModeType::WaitText);
}

void closeWait()
{
    auto& data = HallDataMgr::getInstance();
    const ModeLayer* popUp = data.currentPopLayer();
    if (popUp && (popUp->type() == ModeType::Wait || popUp->type() == ModeType::WaitText))
        data.closePopLayer();
}

void announce(UserDataChange change)
{
    engine::events().post(qvEvent_User_Data_Change, change);
}

} // namespace hall

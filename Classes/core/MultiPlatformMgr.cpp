/*
 * Stands between the screens and the installed host. Requests from the screens go out through
 * host::current(), while the host's own calls come in through the slots of host::replies(), which
 * the constructor fills. Most of those calls end in a pop-up or in the hall data manager. The
 * version and the machine id are kept copies: their getters return an empty text until the
 * matching update method has run.
 */
#include "core/MultiPlatformMgr.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/BackKey.h"
#include "core/GameTable.h"
#include "core/ImageData.h"
#include "core/Md5.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "host/Host.h"
#include "host/Replies.h"

namespace {

void nativeQuitApp()
{
    // In a game whose row sets hostBackKey, the host's quit call counts as a press of the back key
    // and does not exit the app from here.
    if (GameTable::getInstance().rowOf(HallDataMgr::getInstance().gameKind).hostBackKey) {
        BackKey::getInstance().press();
        return;
    }
    engine::logInfo("退出提示");
    host::current().exitToOs();
}

// Returns the pop-up so that the caller can still add a cancel callback; without one, cancel just
// closes it.
ModeLayer& ask(const std::string& question, std::function<void()> onYes)
{
    ModeLayer& popUp = *HallDataMgr::getInstance().AddpopLayer("提示", question, ModeType::Question);
    popUp.setEnsureCallback(std::move(onYes));
    return popUp;
}

void continueWithoutUpdate()
{
    HallDataMgr::getInstance().versionContinuation();
}

// Declining the update continues in the same way as when none is offered.
void UpdateConfirm()
{
    ask("发现新版本,是否前往更新", [] { host::current().SureUpdate(); }).setCancelCallback(continueWithoutUpdate);
}

} // namespace

MultiPlatformMgr& MultiPlatformMgr::getInstance()
{
    return engine::service<MultiPlatformMgr>();
}

MultiPlatformMgr::MultiPlatformMgr() : m_vibrate(HallDataMgr::getInstance().vibrate)
{
    // From here on the back key is answered, also on screens that have no handler of their own.
    BackKey::getInstance();

    host::Replies& calls = host::replies();
    // The tokens are kept as members, because a handler stays in its slot only as long as its
    // token. The last handler captures `this` and so must not outlive the manager.
    m_hostCalls.push_back(calls.nativeQuitApp.set(nativeQuitApp));
    m_hostCalls.push_back(calls.UpdateConfirm.set(UpdateConfirm));
    m_hostCalls.push_back(calls.updateNotOffered.set(continueWithoutUpdate));
    m_hostCalls.push_back(calls.askPlayer.set(ask));
    m_hostCalls.push_back(calls.tellPlayer.set([](const std::string& message) {
        HallDataMgr::getInstance().AddpopLayer("提示", message, ModeType::Message);
    }));
    m_hostCalls.push_back(calls.nativeDidPickImgFinish.set([this](const std::string& path) { onImagePicked(path); }));
}

engine::Token MultiPlatformMgr::setPlatformDelegate(std::function<void(const engine::Image&)> delegate)
{
    return m_delegate.set(std::move(delegate));
}

void MultiPlatformMgr::triggerPickImg()
{
    host::current().pickImg();
}

void MultiPlatformMgr::switchVibratorState(bool on)
{
    m_vibrate = on;
    host::current().switchVibratorState(on);
}

// Uses the same host call as switching vibration on, so the host cannot tell the two apart.
void MultiPlatformMgr::vibrator()
{
    if (m_vibrate)
        host::current().switchVibratorState(true);
}

void MultiPlatformMgr::updateVersion()
{
    m_clientVersion = host::current().clientVersion();
}

void MultiPlatformMgr::updateMachineID()
{
    m_machineId = host::current().getAndroidMachineID();
}

std::string MultiPlatformMgr::QVGetPhoneIP()
{
    return host::current().getLocalHostIp();
}

void MultiPlatformMgr::umengShare(const std::string& text, const std::string& imagePath)
{
    // Text and picture have to be set before share(), which takes no arguments of its own.
    if (!text.empty())
        host::current().setShareTextContent(text);
    if (!imagePath.empty())
        host::current().setShareImagePath(imagePath);
    host::current().share();
}

void MultiPlatformMgr::reSetUmengShare()
{
    host::current().reSetShare();
}

void MultiPlatformMgr::onImagePicked(const std::string& path)
{
    engine::logInfo(engine::format("path:%s", path.c_str()));
    // A file that yields no image ends here, and the delegate hears nothing of it.
    if (const auto image = LoadImageFile(path))
        m_delegate(*image);
}

// Despite the name this is a digest of the host's machine id. That id comes from another host call
// than the one updateMachineID keeps.
std::string QVGetMacAddress()
{
    return MD5Encrypt(host::current().getMachineID());
}

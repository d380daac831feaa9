/*
 * Keeps the client's shared state and saves part of it in the engine's store: options, login
 * choices and one table password per user. A "has run" flag in the store gates the reads, and both
 * save methods set it. It also keeps a single modal pop-up, held weakly, which each new one
 * replaces. The remaining methods sign web requests, look up users in the room, switch the design
 * resolution between hall and games, and report levels to the analytics.
 */
#include "DataMgrSrc/HallDataMgr.h"

#include "core/Md5.h"
#include "core/Secrets.h"
#include "core/Settings.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Store.h"
#include "host/Host.h"

namespace {

/// Set by every save; nothing is read before it is.
constexpr char kKeyHasRun[] = "load_run";
constexpr char kKeyRemember[] = "load_remember";
constexpr char kKeyAutoLogin[] = "load_autoload";
constexpr char kKeyNoAutoLogin[] = "load_cancel";
constexpr char kKeyLoginType[] = "load_type";
constexpr char kKeyVibrate[] = "opt_shake";
constexpr char kKeyMute[] = "opt_mute";
constexpr char kKeyMusic[] = "opt_music";
constexpr char kKeyEffects[] = "opt_sound";
constexpr char kKeyFace[] = "user_faceid";
constexpr char kKeyCustomFace[] = "user_customid";

constexpr float kFullVolume = 100;
constexpr int kPopLayerZOrder = 15;
constexpr engine::Size kHallBaseSize{1152, 648};

std::string tablePasswordKey(uint32_t userId)
{
    // Saving and reading must build the same key. The id is printed as a signed number, so
    // 4294967295 gives "User_-1_enterpass"; changing the format would orphan stored passwords.
    return engine::format("User_%d_enterpass", static_cast<int>(userId));
}

float readVolume(const char* key, float fallback)
{
    const float volume = engine::store().getFloat(key, fallback);
    // A stored value out of range is replaced, not clamped: 150 gives the fallback. NaN fails both
    // comparisons and does the same.
    return volume >= 0 && volume <= kFullVolume ? volume : fallback;
}

engine::Size hallDesignSize(engine::Size window)
{
    // A wide window keeps the height of 648: 2340 by 1080 gives 2340 * 648 / 1080 = 1404 across.
    // An upright one keeps the width of 1152: 1080 by 1920 gives 2048 down. Equal sides, 0 by 0
    // included, take the base size without dividing.
    if (window.width > window.height)
        return {std::trunc(window.width * kHallBaseSize.height / window.height), kHallBaseSize.height};
    if (window.width < window.height)
        return {kHallBaseSize.width, std::trunc(kHallBaseSize.width * window.height / window.width)};
    return kHallBaseSize;
}

} // namespace

HallDataMgr::HallDataMgr()
    : loginHost(setting::kLoginHost()), loginPort(static_cast<uint16_t>(setting::kLoginPort())),
      webHost(setting::kWebHost()), webBaseUrl("http://" + webHost)
{
    machineId = host::analytics().deviceId();
}

HallDataMgr& HallDataMgr::getInstance()
{
    return engine::service<HallDataMgr>();
}

void HallDataMgr::saveConfig() const
{
    engine::Store& store = engine::store();
    store.setBool(kKeyRemember, remember);
    store.setBool(kKeyAutoLogin, autoLogin);
    store.setBool(kKeyNoAutoLogin, noAutoLogin);
    store.setInt(kKeyLoginType, static_cast<int>(loginType));
    store.setBool(kKeyVibrate, vibrate);
    store.setBool(kKeyMute, mute);
    store.setFloat(kKeyMusic, musicVolume);
    store.setFloat(kKeyEffects, effectsVolume);
    store.setInt(kKeyFace, faceId);
    store.setInt(kKeyCustomFace, customFaceId);
    // Written after the options, so the flag is not set ahead of the values that it vouches for.
    store.setInt(kKeyHasRun, 1);
}

void HallDataMgr::readConfig()
{
    const engine::Store& store = engine::store();
    if (store.getInt(kKeyHasRun) == 0)
        return;

    // Each current value is its own fallback. This matters when only `saveTablepass` has run: the
    // flag is then set although no option was ever stored.
    remember = store.getBool(kKeyRemember, remember);
    autoLogin = store.getBool(kKeyAutoLogin, autoLogin);
    noAutoLogin = store.getBool(kKeyNoAutoLogin, noAutoLogin);
    loginType = LoginType{store.getInt(kKeyLoginType, static_cast<int>(loginType))};
    vibrate = store.getBool(kKeyVibrate, vibrate);
    mute = store.getBool(kKeyMute, mute);
    musicVolume = readVolume(kKeyMusic, musicVolume);
    effectsVolume = readVolume(kKeyEffects, effectsVolume);
    faceId = static_cast<uint16_t>(store.getInt(kKeyFace, faceId));
    customFaceId = static_cast<uint16_t>(store.getInt(kKeyCustomFace, customFaceId));
    applyVolumes();
}

void HallDataMgr::applyVolumes() const
{
    // The audio engine is given 0 to 1, so a volume of 50 becomes 0.5. Muting leaves both volume
    // fields alone, and unmuting brings them back with another call.
    engine::audio().setMusicVolume(mute ? 0 : musicVolume / kFullVolume);
    engine::audio().setEffectsVolume(mute ? 0 : effectsVolume / kFullVolume);
}

void HallDataMgr::readTablepass()
{
    // `userId` must already be that of the logged-in player, as it selects the key. If the stored
    // text cannot be opened, the password becomes empty.
    if (engine::store().getInt(kKeyHasRun) != 0)
        tablePassword = openSecret(engine::store().getString(tablePasswordKey(userId))).value_or("");
}

void HallDataMgr::saveTablepass(const std::string& tablePass) const
{
    // If sealing fails, an empty text replaces the stored one; the plain password is not written.
    engine::store().setString(tablePasswordKey(userId), sealSecret(tablePass).value_or(""));
    engine::store().setInt(kKeyHasRun, 1);
}

ModeLayer* HallDataMgr::AddpopLayer(const std::string& title, const std::string& text, ModeType type, bool closable)
{
    if (type == ModeType::Close) {
        closePopLayer();
        return nullptr;
    }

    // Made first: the texts may belong to the pop-up that it replaces.
    const auto popLayer = ModeLayer::createBytype(title, text, type, closable);
    closePopLayer();
    engine::audio().playEffect("sound_res/open_alert.wav");
    m_popLayer = popLayer;

    // Something that the player must read goes to the scene that stays; a wait ends with the scene that waited.
    engine::Director& director = engine::director();
    // Messages and questions go to the top scene, other kinds to the running one. With no running
    // scene, the top scene takes those too.
    const bool mustBeRead = type == ModeType::Message || type == ModeType::Question;
    if (engine::Scene* scene = mustBeRead || !director.runningScene() ? director.topScene() : director.runningScene())
        scene->addChild(popLayer, kPopLayerZOrder);
    else
        director.releaseLater(popLayer);
    return popLayer.get();
}

ModeLayer* HallDataMgr::AddwaitLayer(const std::string& text, std::function<void()> onGiveUp)
{
    // Neither kind chosen here is `Close`, so the result is not null and needs no check.
    ModeLayer* popLayer = AddpopLayer("", text, text.empty() ? ModeType::Wait : ModeType::WaitText);
    // First the way back, which may change the scene: the message shows on the one that the player is left on.
    popLayer->setPatience(kReplyPatience, [this, onGiveUp = std::move(onGiveUp)] {
        if (onGiveUp)
            onGiveUp();
        AddpopLayer("", kNoReplyText, ModeType::Message);
    });
    return popLayer;
}

void HallDataMgr::closePopLayer()
{
    // `m_popLayer` is emptied before the removal, so a nested call finds nothing to close. A
    // pop-up that has already gone with its scene fails to lock and is skipped.
    if (const auto popLayer = std::exchange(m_popLayer, {}).lock())
        popLayer->removeFromParent();
}

ModeLayer* HallDataMgr::currentPopLayer() const
{
    const auto popLayer = m_popLayer.lock();
    // A pop-up can outlive its removal while something else still holds it; without a parent it
    // does not count as shown.
    return popLayer && popLayer->parent() ? popLayer.get() : nullptr;
}

std::string HallDataMgr::getSignature(int64_t milliseconds) const
{
    const std::string time = std::to_string(milliseconds);
    engine::logInfo("验证时间" + time);
    // The digest covers user id, dynamic password, time and the settings' text, joined in this
    // order without separators. For user 12 at time 5000 it starts from "12" and the query from
    // "&time=5000". The logon must have filled in the id and the dynamic password first.
    return "&time=" + time +
           "&signature=" + MD5Encrypt(std::to_string(userId) + dynamicPassword + time + setting::kSignatureText());
}

UserPtr HallDataMgr::getUserData(uint32_t id) const
{
    const auto found = users.find(id);
    return found == users.end() ? nullptr : found->second;
}

UserPtr HallDataMgr::getUserDataByChair(Chair seat) const
{
    // The map is ordered by user id, so if several tables have someone on this chair, the lowest
    // id is returned.
    const auto found = std::ranges::find_if(users, [seat](const auto& entry) { return entry.second->chair == seat; });
    return found == users.end() ? nullptr : found->second;
}

void HallDataMgr::toSubSystemScale() const
{
    engine::director().setDesignResolution(kDesignSize, engine::ResolutionPolicy::ExactFit);
}

void HallDataMgr::toMainSystemScale() const
{
    // Works from the stored `mainSystemSize`, which must be set before the call, and not from the
    // window's present size.
    engine::director().setDesignResolution(hallDesignSize(mainSystemSize), engine::ResolutionPolicy::NoBorder);
}

void HallDataMgr::beginLevel(const std::string& name) const
{
    host::analytics().beginLevel(name);
}

void HallDataMgr::completeLevel(const std::string& name) const
{
    host::analytics().completeLevel(name);
}

/*
 * Loads what a scene needs and then switches to it, or calls back and leaves the switch for later.
 * start() issues the loads and a frame timer, countLoaded() counts arrivals, and tick() calls
 * finish() once the count is full. The members describe one load at a time, and init() wipes them
 * before another begins. After a finished preload the key and m_twoStep stay set, which is how
 * transitionScene recognises it.
 */
#include "core/SceneMgr.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/AudioMgr.h"
#include "engine/Caches.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"

using namespace engine;
using ResourceKind = tagUIResourceParam::Kind;

namespace {

/// After this long a load stops holding the player behind the wait pop-up.
constexpr float kPatienceSeconds = 60;
constexpr Transition kTransition{Transition::Kind::ProgressInOut, 0.25};

} // namespace

SceneMgr& SceneMgr::getInstance()
{
    return service<SceneMgr>();
}

// Replacing the whole state also ends the timer's and the requests' tokens, so a picture of an
// abandoned load is not counted towards the next one.
void SceneMgr::init()
{
    *this = {};
}

bool SceneMgr::isSceneMgrControl(int kind, const std::string& tag) const
{
    return GameTable::getInstance().findScene(sceneKey(kind, tag)) != nullptr;
}

std::shared_ptr<Scene> SceneMgr::seekScene(const std::string& key) const
{
    const SceneEntry* entry = GameTable::getInstance().findScene(key);
    return entry ? entry->create() : nullptr;
}

UIResourceList SceneMgr::getSceneRes(const std::string& key) const
{
    const SceneEntry* entry = GameTable::getInstance().findScene(key);
    return entry && entry->resources ? entry->resources() : UIResourceList();
}

void SceneMgr::transitionScene(int kind, const std::string& tag, bool quiet)
{
    init();
    m_key = sceneKey(kind, tag);
    m_quiet = quiet;
    logInfo(format("tansition scene %s", m_key.c_str()));
    // init() has cleared m_twoStep, so finish() goes on to the switch.
    finish();
}

void SceneMgr::transitionScene(const std::string& key, bool quiet)
{
    // Has to be worked out before init() wipes the state it looks at. It holds only for a preload
    // of this very key that has finished.
    const bool preloaded = m_twoStep && key == m_key && !isLoading();
    init();
    m_key = key;
    m_quiet = quiet;
    if (preloaded)
        finish();
    else
        start();
}

void SceneMgr::preloaderScene(const std::string& key, std::function<void()> done, bool quiet)
{
    // An ignored preload's `done` is never called.
    if (m_twoStep)
        return;
    logInfo(format("preloader scene %s", key.c_str()));
    init();
    m_key = key;
    m_quiet = quiet;
    m_twoStep = true;
    m_done = std::move(done);
    start();
}

void SceneMgr::preloaderScene(int kind, const std::string& tag, std::function<void()> done, bool quiet)
{
    preloaderScene(sceneKey(kind, tag), std::move(done), quiet);
}

void SceneMgr::doUISceneResourceRelease(const UIResourceList& resources)
{
    for (const auto& resource : resources) {
        if (resource.kind == ResourceKind::Effect)
            AudioMgr::getInstance().unloadEffectAudio(resource.file);
        if (resource.kind != ResourceKind::Texture)
            continue;
        if (!resource.plist.empty())
            frames().removeSheet(resource.plist);
        textures().remove(resource.file);
    }
}

void SceneMgr::start()
{
    const UIResourceList resources = getSceneRes(m_key);
    // With nothing to load, finish() runs within this call, so a preload's `done` may run before
    // preloaderScene returns.
    if (resources.empty())
        return finish();

    m_total = resources.size();
    // Sounds are counted as soon as load() has asked for them, but only a tick ends the load, so
    // finish() never runs in the middle of the loop below.
    m_tick = scheduler().everyFrame([this] { tick(); });
    for (const auto& resource : resources)
        load(resource);
    if (!m_quiet)
        HallDataMgr::getInstance().AddpopLayer("", "", ModeType::Wait);
}

void SceneMgr::load(const tagUIResourceParam& resource)
{
    switch (resource.kind) {
    case ResourceKind::Effect:
        AudioMgr::getInstance().preloadEffectAudio(resource.file);
        return countLoaded("effect");
    case ResourceKind::Music:
        AudioMgr::getInstance().preloadBackgroundAudio(resource.file);
        return countLoaded("backgroud");
    case ResourceKind::Texture:
        m_requests.push_back(textures().loadAsync(resource.file, [this](const auto&) { countLoaded("textrue"); }));
    }
}

void SceneMgr::countLoaded(const char* what)
{
    logInfo(format("on load %s res:%zu", what, ++m_loaded));
}

void SceneMgr::tick()
{
    if (m_quiet)
        logInfo(format("progress %.2f", double(m_loaded) / double(m_total)));
    m_elapsed += kFrameSeconds;
    // Only the pop-up goes: the load carries on, and finish() still runs once everything has
    // arrived.
    if (m_elapsed > kPatienceSeconds)
        HallDataMgr::getInstance().closePopLayer();
    if (m_loaded >= m_total)
        finish();
}

void SceneMgr::finish()
{
    // From here on isLoading() is false. A `done` that calls transitionScene needs that, or the
    // key would be loaded again.
    m_tick.reset();
    for (const auto& resource : getSceneRes(m_key)) {
        if (!resource.plist.empty())
            frames().addSheet(resource.plist, resource.file);
    }

    if (m_twoStep) {
        // Moved out of the member first, because `done` may call transitionScene, whose init()
        // would clear m_done while it runs. The wait pop-up is not closed here but by the later
        // switch.
        if (const auto done = std::exchange(m_done, nullptr))
            done();
        return;
    }
    // Copied because init() clears m_key.
    const std::string key = m_key;
    init();
    HallDataMgr::getInstance().closePopLayer();
    // An unknown key builds no scene, and the current one stays.
    if (auto scene = seekScene(key))
        director().replaceScene(std::move(scene), kTransition);
}

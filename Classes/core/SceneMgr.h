#pragma once

#include "core/GameTable.h"
#include "engine/Token.h"

/// Switches to the table games' scenes by key, loading a scene's pictures and sounds before it is built. The keys
/// that it knows come from the game table. Unless `quiet`, the wait pop-up covers a load.
class SceneMgr {
public:
    static SceneMgr& getInstance();

    /// Abandons a load and forgets a finished one.
    void init();

    bool isSceneMgrControl(int kind, const std::string& tag) const;
    /// Builds a key's scene; null for an unknown key.
    std::shared_ptr<engine::Scene> seekScene(const std::string& key) const;
    UIResourceList getSceneRes(const std::string& key) const;

    /// Switches at once; whatever has not been preloaded is loaded on the spot.
    void transitionScene(int kind, const std::string& tag, bool quiet = false);
    /// Loads, and then switches.
    void transitionScene(const std::string& key, bool quiet = false);

    /// Loads and calls `done`, leaving the switch to a `transitionScene`. Until then further preloads are ignored.
    /// A screen passes a callback guarded by its engine::Lifetime.
    void preloaderScene(const std::string& key, std::function<void()> done, bool quiet = false);
    void preloaderScene(int kind, const std::string& tag, std::function<void()> done, bool quiet = false);

    /// Frees pictures, their sheets' frames and effects; music stays.
    void doUISceneResourceRelease(const UIResourceList& resources);

    bool isLoading() const { return bool(m_tick); }

private:
    void start();
    void load(const tagUIResourceParam& resource);
    void countLoaded(const char* what);
    void tick();
    void finish();

    std::string m_key;
    bool m_quiet = false;
    bool m_twoStep = false;
    std::function<void()> m_done;
    size_t m_total = 0;
    size_t m_loaded = 0;
    float m_elapsed = 0;
    std::vector<engine::Token> m_requests;
    engine::Token m_tick;
};

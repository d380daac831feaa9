#pragma once

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "core/GameEvents.h"
#include "core/GameTable.h"
#include "engine/Director.h"
#include "tests/support/Journey.h"

/// The real client with empty, named scenes in place of the hall's and the games', so that the core is tested alone.
class CoreJourney : public support::Journey {
protected:
    using Bytes = standin::Bytes;
    using Line = standin::Line;

    static constexpr uint32_t kOwnId = 77;

    void SetUp() override;

    static HallDataMgr& hall() { return HallDataMgr::getInstance(); }
    static GameDataMgr& game() { return GameDataMgr::getInstance(); }
    static NetworkMgr& network() { return NetworkMgr::getInstance(); }
    static SceneFactory sceneNamed(const std::string& name);
    static std::string sceneName() { return engine::director().topScene()->name(); }

    /// Opens a room connection without logging on, so that the servers say nothing unasked.
    void connectRoom();
    void connectLogin();

    /// Counts an event for the rest of the test.
    void count(const engine::Event<>& event, int& counter);

    std::vector<engine::Token> tokens;
};

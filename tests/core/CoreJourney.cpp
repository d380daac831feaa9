/*
 * Starts the client, puts empty named scenes in place of the real ones, and offers helpers that
 * open a connection and let it settle, or that count an event for as long as the tokens live.
 */
#include "tests/core/CoreJourney.h"

void CoreJourney::SetUp()
{
    start();
    GameTable::getInstance().createLoginScene = [] {
        auto scene = sceneNamed("login")();
        scene->add().setTag(GameTable::kLoginLayerTag);
        return scene;
    };
    hall().closePopLayer();
    engine::director().replaceScene(sceneNamed("stage")());
    screen.finishTransition();
    hall().userId = kOwnId;
}

SceneFactory CoreJourney::sceneNamed(const std::string& name)
{
    // The name is captured by value, because the factory is called after this function has
    // returned.
    return [name] {
        auto scene = engine::make<engine::Scene>();
        scene->setName(name);
        return scene;
    };
}

void CoreJourney::connectRoom()
{
    network().doConnect("127.0.0.1", servers.roomPort(standin::kOpenRoom), Data_Room);
    settle();
}

void CoreJourney::connectLogin()
{
    network().connectLogin();
    settle();
}

void CoreJourney::count(const engine::Event<>& event, int& counter)
{
    tokens.push_back(engine::events().listen(event, [&counter] { ++counter; }));
}

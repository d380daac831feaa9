/*
 * Puts the whole table together in one step: the members are constructed in the order of their
 * declaration, with later ones receiving references to earlier ones, and the constructor's body
 * then loads the resources of those that have some. Destruction runs in the reverse order.
 */
#pragma once

#include "fishing/objects/BulletManager.h"
#include "fishing/objects/Scenery.h"
#include "fishing/threads/TraceWorker.h"

namespace lkpy_game {

/// Everything that is on the table, loaded and wired together. Each member knows only those above it.
struct TableObjects {
    TableObjects(engine::Node& layer, const Title& title, Chair ownChair, FishListener& listener)
        : stage(layer, title, ownChair), fish(stage, cannons, locks, coins, listener)
    {
        background.LoadGameResource();
        locks.LoadGameResource();
        coins.LoadGameResource();
        bingo.LoadGameResource();
        bullets.LoadGameResource();
        cannons.LoadGameResource();
        message.LoadGameResource();
    }

    TableConfig config;
    Stage stage;
    GameScene background{stage};
    ScreenShake shake{background};
    Message message{stage};
    CannonManager cannons{stage};
    LockFishManager locks{stage, cannons};
    CoinManager coins{stage};
    Bingo bingo{stage, cannons};
    FishManager fish;
    BulletManager bullets{stage, fish, locks};
    // As the last member it is destroyed first, and its destructor waits until its thread has
    // ended.
    TraceWorker worker{ThreadPool()};
};

} // namespace lkpy_game

/*
 * Shows a progress bar that runs in two stages. init() takes it to kWaitingPercent, where it
 * rests; runFinish() takes it to 100 and then calls the owner's callback.
 */
#include "hall/Loading.h"

#include "engine/ui/Ui.h"
#include "hall/Screens.h"

namespace hall {

using namespace engine;

namespace {

constexpr int kTagRoot = 10;
constexpr int kTagBar = 11;
constexpr float kWaitingPercent = 70;
constexpr float kRunSeconds = 0.7f;
constexpr Rect kCaptionStrip{0, 0, 760, 51};
constexpr Vec2 kCaptionOffset{0, 25};

} // namespace

void Loading::init()
{
    setTouchListener({});
    Node& root = addHallLayout(*this, "load_res/Loading.csb");
    root.setTag(kTagRoot);
    const Vec2 center = root.size().center();
    root.addAt<Sprite>({.position = center + kCaptionOffset}, "load_res/loading.png", kCaptionStrip)
        .setAnchor(kAnchorBottom);
    m_bar = &root.addAt<ProgressTimer>({.position = center, .tag = kTagBar}, "personal_res/info_level_bar1.png",
                                       ProgressTimer::Direction::LeftToRight);
    m_bar->runAction(act::progressTo(kRunSeconds, kWaitingPercent));
}

void Loading::runFinish()
{
    // The server may answer within the first 0.7 seconds. The first run would then still be going,
    // and both would move the bar.
    m_bar->stopAllActions();
    m_bar->runAction(act::sequence(act::progressTo(kRunSeconds, 100), [this] { loadingFinish(); }));
}

void Loading::loadingFinish()
{
    if (m_finished)
        m_finished();
}

} // namespace hall

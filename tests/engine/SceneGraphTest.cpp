/*
 * Pins down the life of scenes and nodes: the order of their hooks, when actions and timers run,
 * how touches travel, and what callbacks may change while they are being called. Time moves only
 * through the screen helper, at 60 frames a second, so results are exact frame counts. Many
 * callbacks write into locals of the test by reference, so scenes that could still call them are
 * cleared before those locals end.
 */
#include "engine/Events.h"
#include "engine/Scheduler.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using Trace = std::vector<std::string>;
using SceneGraph = support::EngineTest;

/// Writes its life into a trace.
template <class Base>
class Traced : public Base {
public:
    // The name is set in the constructor because init() already writes it into the trace.
    Traced(Trace& trace, std::string name) : m_trace(trace) { this->setName(std::move(name)); }
    // The name belongs to the base, which is destroyed after this body, so it can still be read
    // here.
    ~Traced() override { note("destroyed"); }

private:
    void init() override { note("init"); }
    void onEnter() override { note("enter"); }
    void onEnterTransitionDidFinish() override { note("finished"); }
    void onExit() override { note("exit"); }
    void note(const char* what) { m_trace.push_back(this->name() + ' ' + what); }

    // Not owned: the trace has to outlive the node, which writes to it even from its destructor.
    Trace& m_trace;
};

TEST_F(SceneGraph, ReplacingIsDeferredAndTheLastRequestWins)
{
    for (const Transition transition : {Transition{}, Transition{Transition::Kind::Fade, 0.5f}}) {
        Trace trace;
        director().replaceScene(make<Traced<Scene>>(trace, "old"));
        screen.step();
        trace.clear();

        // The scene is made, and its init() runs, at once; only the switch waits for a later
        // frame. The request that follows drops this scene before it ever enters.
        director().replaceScene(make<Traced<Scene>>(trace, "skipped"));
        director().replaceScene(make<Traced<Scene>>(trace, "new"), transition);
        EXPECT_EQ(stage().name(), "old");
        screen.advance(0.6);
        // When exactly the skipped scene dies is left open, so that entry is taken out, and
        // counted, before the order of the others is compared.
        EXPECT_EQ(std::erase(trace, "skipped destroyed"), 1u);
        EXPECT_THAT(trace,
                    ElementsAre("skipped init", "new init", "old exit", "new enter", "new finished", "old destroyed"));
        // The trace ends with this round of the loop, and the scene on stage would still write its
        // exit into it.
        director().clear();
    }
}

TEST_F(SceneGraph, ACoveredScenePausesAndEntersAgain)
{
    Trace trace;
    int ticks = 0;
    auto& child = stage().add<Traced<Node>>(trace, "child");
    EXPECT_THAT(trace, ElementsAre("child init", "child enter", "child finished"));
    // An interval of 0 fires on every frame.
    child.schedule("count", 0, [&] { ++ticks; });

    director().pushScene(make<Scene>());
    screen.step();
    trace.clear();
    // Reset after the frame that covers the scene, so that only ticks of a covered scene would
    // count.
    ticks = 0;
    screen.step(10);
    EXPECT_EQ(ticks, 0);

    director().popScene();
    screen.step(3);
    // The first of the three frames goes to the switch back, so two are left for ticks. The child
    // enters again without a second init().
    EXPECT_EQ(ticks, 2);
    EXPECT_THAT(trace, ElementsAre("child enter", "child finished"));
    director().clear();
}

TEST_F(SceneGraph, ActionsAndTimersWaitForTheStageRunHiddenAndEndWithTheNode)
{
    const auto node = make<Node>();
    int fired = 0;
    node->setVisible(false);
    node->runAction(act::moveBy(1, {60, 0}));
    node->schedule("count", 0.25f, [&] { ++fired; });
    // Off the stage no time passes for a node: neither the move nor the timer has begun after two
    // seconds.
    screen.advance(2);
    EXPECT_EQ(node->position().x, 0);

    stage().addChild(node);
    screen.step(30);
    // Thirty frames are half a second: half of the 60, and timer calls at 0.25 and 0.5. Being
    // invisible does not hold them up.
    EXPECT_FLOAT_EQ(node->position().x, 30);
    EXPECT_EQ(fired, 2);

    node->removeFromParent();
    // Removal has dropped the action and the timer for good, so coming back resumes neither.
    stage().addChild(node);
    screen.advance(1);
    EXPECT_FLOAT_EQ(node->position().x, 30);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(scheduler().taskCount(), 0u);
}

TEST_F(SceneGraph, ACallbackMayRemoveItsAncestor)
{
    const size_t nodesBefore = Node::liveCount();
    auto& parent = stage().add<Node>();
    auto& child = parent.add<Node>();
    const Ref<> watched(parent);
    bool wentOn = false;
    child.runAction(act::sequence(
        [&] {
            // The parent is gone as soon as it is removed, but the child whose action is running
            // must live until this callback returns. The rest of its sequence is then given up.
            parent.removeFromParent();
            child.setName("still alive");
            EXPECT_FALSE(watched);
        },
        [&] { wentOn = true; }));
    screen.step();
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(Node::liveCount(), nodesBefore);

    // A sequence that removes its node through its own step, unlike one whose callback does so,
    // still runs what follows.
    stage().add<Node>().runAction(act::sequence(act::removeSelf(), [&] { wentOn = true; }));
    screen.step();
    EXPECT_TRUE(wentOn);
}

TEST_F(SceneGraph, TimersKeepExactRates)
{
    // A timer fires at most once a frame, so 0.0165 and 0.001 both stop at 3600 calls. The time
    // left over is carried on: 0.025 is one and a half frames and gives 2400 calls, where rounding
    // up to two frames would give 1800.
    const std::pair<float, int> firesInAMinute[]{
        {1.0f / 30, 1800}, {0.0165f, 3600}, {0.001f, 3600}, {0.025f, 2400}, {1, 60}};
    for (const auto& [interval, expected] : firesInAMinute) {
        int fired = 0;
        // Scheduling under a key that is in use replaces the old timer; were both kept, this one
        // would fire after five seconds.
        stage().schedule("key", 5, [] { ADD_FAILURE() << "a key was doubled"; });
        stage().schedule("key", interval, [&] { ++fired; });
        screen.step(3600);
        EXPECT_EQ(fired, expected) << interval;
        stage().unschedule("key");
    }
}

TEST_F(SceneGraph, ATimerMayReplaceItselfAndStandsStillInTheBackground)
{
    Trace trace;
    // The string is too long to sit inside the string object, so reading it after the replacement
    // shows whether the running closure was freed too early.
    stage().schedule("key", 0.5f, [&, name = std::string(40, 'a')] {
        stage().schedule("key", 1, [&] {
            trace.push_back("second");
            stage().unschedule("key");
        });
        trace.push_back(name.substr(0, 1));
    });
    director().stopAnimation();
    screen.step(600);
    director().startAnimation();
    // The ten seconds in the background count for nothing. The first timer fires at frame 30 and
    // the second would at frame 90, so 89 frames stop just short of it.
    screen.step(89);
    EXPECT_THAT(trace, ElementsAre("a"));
    screen.step(300);
    EXPECT_THAT(trace, ElementsAre("a", "second"));
}

TEST_F(SceneGraph, ComposedActionsEndExactlyAndCanRunAgain)
{
    int rounds = 0;
    const Action out = act::spawn(act::ease(act::Ease::BounceOut, act::moveBy(0.3f, {100, 50})),
                                  act::rotateBy(0.1f, 90), act::scaleBy(0.2f, 2), act::blink(0.3f, 3));
    const Action thereAndBack = act::repeat(act::sequence(
                                                out, [&] { ++rounds; }, out.reversed()),
                                            2);
    auto& node = stage().add<Node>();
    for (int run = 1; run <= 2; ++run) {
        node.runAction(thereAndBack);
        // The longest part lasts 0.3 s, 18 frames. Out and back is 36 and twice that 72, hence the
        // 54 more below. The second run uses the same Action, so a run may leave no state in it.
        screen.step(18);
        EXPECT_EQ(node.position(), Vec2(100, 50));
        EXPECT_EQ(node.rotation(), 90);
        EXPECT_EQ(node.scaleX(), 2);
        screen.step(54);
        EXPECT_EQ(node.position(), Vec2(0, 0));
        EXPECT_EQ(rounds, 2 * run);
        EXPECT_TRUE(node.isVisible());
        EXPECT_EQ(node.actionCount(), 0u);
    }

    rounds = 0;
    // The callback takes no time, so the loop must yield after each call instead of spinning
    // within one frame.
    node.runAction(act::forever([&] { ++rounds; }), 7);
    node.runAction(act::bezierTo(1, {0, 100}, {100, 100}, {100, 0}));
    screen.step(30);
    node.stopAction(7);
    // Halfway along the curve x is 3/8 * 100 + 1/8 * 100 = 50 and y is 3/8 * 100 + 3/8 * 100 = 75.
    EXPECT_EQ(node.position(), Vec2(50, 75));
    screen.step(30);
    EXPECT_NEAR(rounds, 30, 1);
    EXPECT_EQ(node.position(), Vec2(100, 0));
}

TEST_F(SceneGraph, TouchGoesByPriorityThenFromTheTopDownUntilSwallowed)
{
    Trace trace;
    const auto listener = [&](std::string name, bool swallows) {
        // The name is captured by value, since the parameter is gone by the time a touch arrives.
        return TouchListener{.ended = [&, name](const Touch&) { trace.push_back(name); },
                             .cancelled = [&, name](const Touch&) { trace.push_back(name + " cancelled"); },
                             .swallows = swallows};
    };
    const auto addNode = [&](const char* name, int z, bool swallows) -> Node& {
        auto& node = stage().addAt({.z = z});
        node.setTouchListener(listener(name, swallows));
        return node;
    };
    addNode("top", 2, false);
    addNode("covered", 0, false);
    auto& shield = addNode("shield", 1, true);
    addNode("later", 1, false);
    addNode("hidden", 3, true).setVisible(false);
    const Token early = input().listenTouch(-1, listener("early", false));
    const Token late = input().listenTouch(1, listener("late", false));

    screen.tap(Vec2(5, 5));
    // A negative priority comes before the nodes. Of two nodes with the same z the later one is on
    // top, so "later" hears the tap before "shield" swallows it from "covered" and "late".
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("early", "top", "later", "shield"));

    input().touchDown({5, 5});
    shield.removeFromParent();
    director().stopAnimation();
    // Going to the background cancels the touch that is held down; the shield left the stage
    // during it and hears nothing more.
    EXPECT_THAT(trace, ElementsAre("early cancelled", "top cancelled", "later cancelled"));
}

TEST_F(SceneGraph, ListenersAndHandlersMayChangeTheirOwnRegistration)
{
    static constexpr Event<int> kNumber{"number"};
    std::vector<int> heard;
    Token first, second, third;
    // While number 1 is being delivered, the second listener must already be silent and the third
    // must not hear it yet; the third first hears number 2. The closure also goes on after
    // dropping its own token.
    first = events().listen(kNumber, [&](int number) {
        first.reset();
        second.reset();
        third = events().listen(kNumber, [&](int later) { heard.push_back(-later); });
        heard.push_back(number);
    });
    second = events().listen(kNumber, [](int) { ADD_FAILURE(); });
    events().post(kNumber, 1);
    events().post(kNumber, 2);
    EXPECT_THAT(heard, ElementsAre(1, -2));

    Slot<> slot;
    Token oldScreen = slot.set([] { ADD_FAILURE(); });
    Token newScreen = slot.set([] {});
    // The token of a handler that has been replaced must not take away the newer one.
    oldScreen.reset();
    EXPECT_TRUE(slot());
    newScreen.reset();
    EXPECT_FALSE(slot());
}

} // namespace

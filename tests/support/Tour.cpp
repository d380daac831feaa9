/*
 * Plays the game through its own input by touching controls picked at random, and counts what the
 * process holds so that growth can be seen. A visit goes from goToTable through play to
 * findWayOut; the last two choose among controlsInSight and send the choice through touch. Words
 * in a control's name, picture and text decide whether it leads out, so play can avoid what
 * findWayOut seeks. The choices share one dice, so an extra draw shifts those that follow.
 */
#include "tests/support/Tour.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "engine/Caches.h"
#include "engine/Director.h"
#include "engine/Events.h"
#include "engine/Files.h"
#include "engine/Scheduler.h"
#include "hall/Login.h"
#include "hall/Plazz.h"
#include "tests/support/Sight.h"

#include <malloc.h>

namespace support {
namespace {

using engine::Node;
using engine::Vec2;

constexpr int64_t kFortune = 500'000'000;
constexpr int kTriesToLeave = 300;

// Matches parts of words: "back" is also found in "background". Only the label is lowered, so the
// words given must be in lower case already.
bool isCalled(const Node& control, std::initializer_list<std::string_view> words)
{
    std::string label = control.name() + ' ' + ownPicture(control) + ' ' + ownText(control);
    std::ranges::transform(label, label.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(words, [&label](std::string_view word) { return label.find(word) != label.npos; });
}

bool changesTable(const Node& control)
{
    return isCalled(control, {"change", "chtable", "换桌"});
}

bool leaves(const Node& control)
{
    return isCalled(control, {"exit", "quit", "leave", "return", "back", "退出", "离开"}) || changesTable(control);
}

// A change of table leaves this one only for another, so it does not count as a way out here,
// though play avoids it like an exit.
bool helpsToLeave(const Node& control)
{
    return (leaves(control) && !changesTable(control)) ||
           isCalled(control, {"close", "sure", "ok", "yes", "confirm", "menu", "确定"});
}

// For /proc/self/fd the count includes the descriptor that reads the folder; it is there in both
// censuses and cancels out.
size_t entriesOf(const char* folder)
{
    return std::ranges::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
}

} // namespace

bool Tour::isInGame()
{
    return HallDataMgr::getInstance().inGame;
}

bool Tour::isOnPlaza() const
{
    return screen.top<hall::Plazz>() != nullptr;
}

bool Tour::isOnLogin() const
{
    return screen.top<hall::Login>() != nullptr;
}

void Tour::goToTable(int kind)
{
    if (!isStarted() || !isOnPlaza())
        logIn();
    // The server's account and the client's copy get the same sum, and anew for each table, so
    // earlier losses do not keep the player from a seat.
    servers.accounts().first().gold = HallDataMgr::getInstance().gold = kFortune;
    sitDown(kind);
}

std::vector<Node*> Tour::controlsInSight() const
{
    std::vector<Node*> controls = screen.all<Node>();
    std::erase_if(controls, [](const Node* node) { return !node->touchListener() || !boxInSight(*node); });
    return controls;
}

void Tour::touch(const Node& control, Vec2 dragBy, std::span<Node* const> avoid)
{
    constexpr int kTriesToMiss = 8;
    // The box is used unchecked: the control, and each one to avoid, must be in sight, as those
    // from controlsInSight are.
    const engine::Rect box = *boxInSight(control);
    const auto isAvoided = [avoid](Vec2 point) {
        return std::ranges::any_of(avoid, [point](const Node* other) { return boxInSight(*other)->contains(point); });
    };
    Vec2 point;
    for (int attempt = 0;; ++attempt) {
        // Keeps a tenth of the box clear at each edge: one 200 wide at x = 100 is touched between
        // 120 and 280.
        point = box.origin() + Vec2(box.width * dice.real(0.1f, 0.9f), box.height * dice.real(0.1f, 0.9f));
        if (!isAvoided(point))
            break;
        // A panel that holds a way out lets a tap through to it, wherever the tap is meant to land.
        if (attempt == kTriesToMiss)
            return;
    }
    engine::input().touchDown(point);
    screen.step(2);
    if (dragBy != Vec2())
        engine::input().touchMove(point + dragBy);
    engine::input().touchUp(point + dragBy);
    screen.step();
}

void Tour::tapAtRandom(bool mayLeave)
{
    std::vector<Node*> controls = controlsInSight();
    std::vector<Node*> exits;
    if (!mayLeave) {
        // The exits are copied before they are erased from the candidates, since touch still needs
        // their boxes to keep clear of them.
        std::ranges::copy_if(controls, std::back_inserter(exits), [](const Node* control) { return leaves(*control); });
        std::erase_if(controls, [](const Node* control) { return leaves(*control); });
    }
    if (controls.empty())
        return;
    const Vec2 dragBy = dice.below(8) == 0 ? Vec2(dice.between(-400, 400), dice.between(-200, 200)) : Vec2();
    touch(*controls[dice.below(static_cast<int>(controls.size()))], dragBy, exits);

    if (engine::input().isCapturingText()) {
        // Among them are a negative number, one too large for 64 bits, text beyond ASCII and
        // printf directives.
        constexpr std::array kTexts{"100", "-1", "99999999999999999999999", "清风", "%s%n", "600002"};
        engine::input().typeText(kTexts[dice.below(kTexts.size())]);
        engine::input().pressEnter();
    }
}

void Tour::play(double seconds)
{
    const auto end = engine::director().frameCount() + static_cast<uint64_t>(seconds * engine::kFramesPerSecond);
    while (engine::director().frameCount() < end) {
        tapAtRandom(false);
        // Runs even when nothing was tapped; tapAtRandom may return without a step, and the frame
        // count must still reach the end.
        screen.step(12);
    }
}

bool Tour::findWayOut()
{
    for (int attempt = 0; attempt < kTriesToLeave; ++attempt) {
        screen.finishTransition();
        const auto* popUp = screen.top<ModeLayer>();
        // A pop-up over the plaza or the login screen still has to be closed first.
        if (!popUp && (isOnPlaza() || isOnLogin()))
            return true;

        std::vector<Node*> ways = controlsInSight();
        std::erase_if(ways, [](const Node* control) { return !helpsToLeave(*control); });
        // One outcome more than there are ways: with three, 0 to 2 touch a control and 3 presses
        // back. With none, the only outcome is 0, which is back as well.
        const int choice = dice.below(static_cast<int>(ways.size()) + 1);
        if (const Node* ok = popUp ? popUp->find(ModeLayer::kTagEnsure) : nullptr; ok && boxInSight(*ok))
            touch(*ok);
        else if (choice < std::ssize(ways))
            touch(*ways[choice]);
        else
            screen.pressBack();
        screen.advance(0.5);
    }
    return false;
}

void Tour::visit(int kind, double seconds)
{
    goToTable(kind);
    play(seconds);
    // findWayOut also succeeds on the login screen, which is not enough here.
    if (!findWayOut() || !isOnPlaza() || !reachPlaza())
        throw std::runtime_error("no way from game " + std::to_string(kind) + " to the plaza:\n" + screen.dump());
    screen.advance(3);
    logs.clear();
    servers.clearReceived();
    servers.takeSent();
}

Census Tour::takeCensus()
{
    screen.pump();
    // Textures that only the cache still holds would otherwise count as left over.
    engine::textures().removeUnused();
    return {{"nodes", Node::liveCount()},
            {"actions and timers", engine::scheduler().taskCount()},
            {"event listeners", engine::events().listenerCount()},
            {"packet handlers", NetworkMgr::getInstance().handlerCount()},
            {"search paths", engine::files().searchPaths().size()},
            {"textures", engine::textures().size()},
            {"sheet frames", engine::frames().size()},
            {"animations", engine::animations().size()},
            {"threads", entriesOf("/proc/self/task")},
            {"file descriptors", entriesOf("/proc/self/fd")}};
}

Census Tour::leftOverSince(const Census& earlier)
{
    // Takes a new census until nothing exceeds the earlier one or five seconds of real time have
    // passed, then returns the last excess.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        Census excess;
        for (const auto& [what, count] : takeCensus()) {
            // The counts are unsigned: 9 after 7 gives 2, but 7 after 9 would wrap to a huge
            // number, so a drop is left out.
            if (count > earlier.at(what))
                excess[what] = count - earlier.at(what);
        }
        if (excess.empty() || std::chrono::steady_clock::now() > deadline)
            return excess;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

size_t Tour::memoryInUse()
{
    const auto heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted in hblkhd alone, so both numbers are
    // needed.
    return heap.uordblks + heap.hblkhd;
}

} // namespace support

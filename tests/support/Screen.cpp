/*
 * Drives the running engine as a player would and reads back what it shows. A tap goes through
 * aim, which lets a scene change finish and picks a world point, then pressAt, which touches down
 * there and checks which nodes took the touch, and release, which lifts at m_finger, the point
 * last touched or moved to. Waits mix pumps, which pass no game time, with steps, which do.
 * Queries walk the shown nodes afresh on each call, so no list of nodes is kept between frames.
 * What cannot be done ends in fail, which reports it with a dump unless m_tolerant is set.
 */
#include "tests/support/Screen.h"

#include "engine/Caches.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "tests/support/Sight.h"

#include <gtest/gtest.h>

#include <thread>

namespace support {

using namespace engine;
using namespace std::chrono_literals;

namespace {

using RealClock = std::chrono::steady_clock;

/// What real threads get between two frames of a wait: always, and while a request or a picture is on its way.
constexpr auto kBreather = 100us;
constexpr auto kBusyBreather = 30ms;
constexpr int kRestFrames = 10;
constexpr int kLongestTransitionFrames = 10 * kFramesPerSecond;

// A node counts as within itself. The climb ends at the ancestor or, past the root, at null, which
// means it was not found.
bool isWithin(const Node* node, const Node* ancestor)
{
    while (node && node != ancestor)
        node = node->parent();
    return node != nullptr;
}

// Opacity is checked on the node itself, not on its ancestors. The result keeps the order of the
// nodes, and one that reads as empty adds nothing.
std::vector<std::string> readInSight(const std::vector<Node*>& nodes, std::string (*read)(const Node&))
{
    std::vector<std::string> found;
    for (const Node* node : nodes) {
        if (std::string text = read(*node); !text.empty() && node->opacity() > 0 && boxInSight(*node))
            found.push_back(std::move(text));
    }
    return found;
}

bool anyContains(const std::vector<std::string>& texts, const std::string& part)
{
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

/// Why the touch that has just begun does not reach the node; empty when it does.
std::string obstacleTo(const Node& node)
{
    const std::vector<Node*> touched = input().touchedNodes();
    for (const Node* taker : touched) {
        // The touch has arrived when the node or something below it took it. A node without a
        // listener may also rely on an ancestor that took it, like a label inside a button. For a
        // node with its own listener that is not enough, as the touch then went past it.
        if (isWithin(taker, &node) || (!node.touchListener() && isWithin(&node, taker)))
            return {};
    }
    if (!touched.empty() && touched.back()->touchListener() && touched.back()->touchListener()->swallows)
        return "is covered by, or leaves the touch to, " + describeNode(*touched.back());
    // A node without a listener may be watched by one elsewhere, which cannot be told from here.
    return node.touchListener() ? "did not take the touch" : "";
}

// While this holds, waitUntil lingers on the same frame, so that game time does not run far ahead
// of threads that work in real time.
bool isWorkPending()
{
    return http().pending() > 0 || textures().pendingCount() > 0;
}

} // namespace

Node* Target::node() const
{
    if (const auto* given = std::get_if<Node*>(&m_what))
        return *given && (*given)->isShown() ? *given : nullptr;
    const auto* path = std::get_if<std::string>(&m_what);
    const auto* tag = std::get_if<int>(&m_what);
    // Shown nodes come in drawing order, so the first match from the back is the topmost one.
    for (const auto shown = shownBelow(director().runningScene()); Node * node : std::views::reverse(shown)) {
        if ((path && matchesPath(*node, *path)) || (tag && node->tag() == *tag))
            return node;
    }
    return nullptr;
}

// The point comes last because it is the one alternative left by then, so point() cannot be null
// there.
std::string Target::describe() const
{
    if (const auto* path = std::get_if<std::string>(&m_what))
        return '"' + *path + '"';
    if (const auto* tag = std::get_if<int>(&m_what))
        return "Tag " + std::to_string(*tag);
    if (const auto* given = std::get_if<Node*>(&m_what))
        return *given ? describeNode(**given) : "A null node";
    return format("The point %.0f, %.0f", point()->x, point()->y);
}

void Screen::step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        if (m_beforeFrame)
            m_beforeFrame(kFrameSeconds);
        director().step();
    }
}

// Rounds to the nearest whole frame: at 60 frames a second, 0.26 seconds make 15.6 and so 16
// frames, and anything under half a frame makes none.
void Screen::advance(double seconds)
{
    step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void Screen::pump()
{
    if (m_beforeFrame)
        m_beforeFrame(0);
    director().pump();
}

bool Screen::waitUntil(const Condition& condition, double gameSeconds)
{
    for (long frames = std::lround(gameSeconds * kFramesPerSecond); frames > 0; --frames) {
        const auto breatherEnd = RealClock::now() + kBusyBreather;
        // Runs at least once, so each frame gets a look at the condition, a short sleep and a
        // pump. With work pending it repeats for up to kBusyBreather of real time before the next
        // frame may start.
        do {
            if (condition())
                return true;
            std::this_thread::sleep_for(kBreather);
            pump();
        } while (isWorkPending() && RealClock::now() < breatherEnd);
        // The last pump may have fulfilled the condition, and a further step could already change
        // what the caller waited for.
        if (condition())
            return true;
        step();
    }
    return pumpUntil(condition);
}

bool Screen::pumpUntil(const Condition& condition)
{
    const auto deadline = RealClock::now() + kPatience;
    // The condition is tested before the deadline, so one that already holds succeeds without any
    // sleep or pump.
    while (!condition()) {
        if (RealClock::now() > deadline)
            return fail("The wait timed out");
        std::this_thread::sleep_for(kBreather);
        pump();
    }
    return true;
}

bool Screen::waitFor(const Target& target)
{
    SCOPED_TRACE("Waiting for " + target.describe());
    return waitUntil([&] { return isShown(target); });
}

bool Screen::waitForText(const std::string& part)
{
    SCOPED_TRACE("Waiting for the text " + part);
    return waitUntil([&] { return showsText(part); });
}

void Screen::finishTransition()
{
    if (director().isChangingScene())
        pump();
    // The bound keeps a change of scene that does not end from hanging the test; after that many
    // frames the caller simply goes on.
    for (int frame = 0; frame < kLongestTransitionFrames && director().isChangingScene(); ++frame)
        step();
}

std::optional<Vec2> Screen::aim(const Target& target)
{
    finishTransition();
    // A bare point is taken as it is, without a check that anything is there or that it lies on
    // the screen.
    if (target.point())
        return *target.point();
    const Node* node = target.node();
    const auto box = node ? boxInSight(*node) : std::nullopt;
    // The centre of the visible part, not of the whole node: if a list clips a row 200 wide to its
    // left 100, the touch lands 50 from the left edge, where the row can be hit.
    if (box)
        return box->center();
    fail(target.describe() + (node ? " is off the screen or scrolled out of sight" : " is missing or hidden"));
    return std::nullopt;
}

// Expects the change of scene to be over, which aim sees to. For a bare point the node is null, so
// neither the check for a disabled control nor the one for an obstacle applies.
bool Screen::pressAt(Vec2 point, const Target& target)
{
    Node* const node = target.node();
    const auto* widget = dynamic_cast<const ui::Widget*>(node);
    const bool isControl = dynamic_cast<const ui::Button*>(node) || (widget && widget->isTouchEnabled());
    if (isControl && !widget->takesTouches())
        return fail(target.describe() + " is disabled");

    m_finger = point;
    input().touchDown(point);
    // A node may go away as soon as it is touched.
    const std::string obstacle = node && node->isShown() ? obstacleTo(*node) : std::string();
    if (obstacle.empty())
        return true;
    // A refused press must not leave a touch under way, or the next gesture would begin with the
    // finger still down.
    input().cancelTouch();
    return fail(target.describe() + ' ' + obstacle);
}

bool Screen::press(const Target& target)
{
    const auto point = aim(target);
    return point && pressAt(*point, target);
}

void Screen::moveTo(Vec2 point)
{
    m_finger = point;
    input().touchMove(point);
}

void Screen::release()
{
    // The pump lets whatever the lifted finger has queued arrive before the caller looks at the
    // screen.
    input().touchUp(m_finger);
    pump();
}

bool Screen::tap(const Target& target)
{
    if (!press(target))
        return false;
    release();
    return true;
}

bool Screen::tapIfReachable(const Target& target)
{
    // The earlier value is put back afterwards instead of false, so that a call made while already
    // tolerant does not end that state.
    const bool tolerant = std::exchange(m_tolerant, true);
    const bool tapped = tap(target);
    m_tolerant = tolerant;
    return tapped;
}

bool Screen::tapText(const std::string& text)
{
    finishTransition();
    for (const auto shown = shownNodes(); Node * node : std::views::reverse(shown)) {
        // Passes the node itself on, so that tap cannot pick another with the same text. Matches
        // out of sight are skipped, but if the topmost one in sight is covered, the tap fails and
        // no lower one is tried.
        if (ownText(*node) == text && boxInSight(*node))
            return tap(node);
    }
    return fail("Nothing reads " + text);
}

bool Screen::drag(const Target& from, Vec2 by, int frames)
{
    if (!press(from))
        return false;
    // Copied because moveTo overwrites m_finger. Each position is reckoned from this start, so
    // rounding does not add up: by 60 over 6 frames gives 10, 20 and so on to exactly 60.
    const Vec2 start = m_finger;
    for (int frame = 1; frame <= frames; ++frame) {
        moveTo(start + by * static_cast<float>(frame) / static_cast<float>(frames));
        step();
    }
    step(kRestFrames);
    release();
    return true;
}

bool Screen::slide(const Target& slider, int percent)
{
    // Called for its checks and for ending a change of scene; its point is dropped, since the
    // touch goes to the spot for the value.
    if (!aim(slider))
        return false;
    const auto* node = find<ui::Slider>(slider);
    if (!node)
        return fail(slider.describe() + " is no slider");
    // In the slider's own coordinates: 25 percent of a width of 200 is x 50, at half the height.
    // convertToWorld then accounts for where the slider stands.
    const Vec2 spot(node->size().width * static_cast<float>(percent) / 100, node->size().height / 2);
    if (!pressAt(node->convertToWorld(spot), slider))
        return false;
    release();
    return true;
}

bool Screen::turnWheel(const Target& target, float notches)
{
    const auto point = aim(target);
    if (point)
        input().turnWheel(*point, notches);
    return point.has_value();
}

bool Screen::reveal(const Target& target)
{
    finishTransition();
    const Node* node = target.node();
    if (!node)
        return fail(target.describe() + " is missing or hidden");
    // Goes from the innermost view outwards, so nested views each scroll for the same node.
    for (Node* above = node->parent(); above; above = above->parent()) {
        if (auto* view = dynamic_cast<ui::ScrollView*>(above))
            view->reveal(*node);
    }
    return true;
}

bool Screen::type(const std::string& text)
{
    if (!input().isCapturingText())
        return fail("No box is being edited");
    // One call for each code point, as from a keyboard, so a character of several bytes is not
    // split.
    for (const char32_t character : toUtf32(text))
        input().typeText(toUtf8(std::u32string(1, character)));
    return true;
}

bool Screen::fill(const Target& box, const std::string& text)
{
    if (!tap(box))
        return false;
    const auto* editBox = find<ui::EditBox>(box);
    if (!editBox)
        return fail(box.describe() + " is no edit box");
    // Counts code points, not bytes: "né" takes three bytes in UTF-8 but two presses. The tap
    // before has to have started the editing, or type fails.
    pressBackspace(static_cast<int>(toUtf32(editBox->text()).size()));
    return type(text);
}

void Screen::pressBackspace(int times)
{
    for (int i = 0; i < times; ++i)
        input().pressBackspace();
}

void Screen::pressEnter()
{
    input().pressEnter();
    pump();
}

void Screen::pressBack()
{
    finishTransition();
    input().pressBack();
    pump();
}

Scene* Screen::scene() const
{
    return director().runningScene();
}

std::vector<Node*> Screen::shownNodes() const
{
    return shownBelow(scene());
}

std::vector<std::string> Screen::texts() const
{
    return readInSight(shownNodes(), ownText);
}

bool Screen::showsText(const std::string& part) const
{
    return anyContains(texts(), part);
}

// Unlike texts(), this includes what is scrolled out of sight or fully transparent. A target
// without a shown node gives an empty string.
std::string Screen::textOf(const Target& target) const
{
    std::string joined;
    for (const Node* node : shownBelow(target.node())) {
        if (const std::string text = ownText(*node); !text.empty())
            joined += (joined.empty() ? "" : " ") + text;
    }
    return joined;
}

std::vector<std::string> Screen::pictures() const
{
    return readInSight(shownNodes(), ownPicture);
}

bool Screen::showsPicture(const std::string& part) const
{
    return anyContains(pictures(), part);
}

std::string Screen::dump() const
{
    std::string lines;
    for (const Node* node : shownNodes()) {
        if (const std::string text = ownText(*node); !text.empty() || !node->name().empty() || node->tag() != kNoTag)
            lines += "  " + describeNode(*node) + ' ' + text + '\n';
    }
    return lines;
}

Image Screen::screenshot(const std::string& name)
{
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").filename();
    // "menu_tests" becomes "menu"; a program name without that ending is kept whole, since rfind
    // then gives npos.
    const std::string label = program.substr(0, program.rfind("_tests"));
    const std::string file = libraryDirectory() + "shots/" + label + '/' + name + ".png";
    Image picture = director().screenshot();
    EXPECT_TRUE(picture.savePng(file)) << file;
    return picture;
}

// Returns false in every case, so that callers can report and leave in one statement.
bool Screen::fail(const std::string& message) const
{
    if (m_tolerant)
        return false;
    ADD_FAILURE() << message << ". On the screen:\n" << dump();
    return false;
}

} // namespace support

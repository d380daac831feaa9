/*
 * Plays the game client against test servers on a virtual display, so that a test can click nodes
 * by path and judge the result by the pixels on the screen. start() comes before the helpers that
 * look into the scene. The waiting helpers go through runUntil(), which gives servers and client
 * their turns by the clock and may be nested in its own condition. Page checks map a node's box to
 * screen pixels and count a colour in a screen grab, while the process helpers read /proc.
 */
#include "tests/window/WindowJourney.h"

#include "app/Client.h"
#include "engine/Director.h"
#include "engine/Runtime.h"
#include "engine/Window.h"
#include "engine/ui/WebView.h"
#include "host/desktop/DesktopHost.h"
#include "tests/support/Look.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

extern char** environ;

namespace window_test {

using Time = std::chrono::steady_clock;

WindowJourney::WindowJourney()
{
    // Called for its effect: the first call constructs the static server, so the display is there
    // before a client or child process starts.
    display();
    // A process of the web side whose parent ended becomes the test's, which can then tell that it still runs.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
}

WindowJourney::~WindowJourney()
{
    // Done here while the members are still whole, as stop() pumps the servers after the client is
    // gone. A second stop() finds no client and does no harm.
    stop();
}

VirtualDisplay& WindowJourney::display()
{
    // One server for the whole program: the toolkit, once started, stays on its display.
    static VirtualDisplay server;
    return server;
}

void WindowJourney::start()
{
    // The settings are read here, so a fixture has to fill in moreSettings before start(), as
    // WebSidePageTest does in its constructor.
    m_client = std::make_unique<Client>(Settings::parse(servers.settingsJson(moreSettings)),
                                        engine::RuntimeOptions{.writablePath = folder.path(), .seed = 1});
    host::install(std::make_shared<host::DesktopHost>("", "", photo));
    m_client->launch();
    ASSERT_TRUE(runUntil([] { return engine::director().runningScene() && !engine::director().isChangingScene(); }));
}

// Needs start() first. Each click waits for its node to appear and rest, so only the closing of
// the last pop-up needs a wait of its own.
void WindowJourney::logIn()
{
    click("Button_login");
    click("Notice/Close");
    click("reward/Button_close");
    ASSERT_TRUE(runUntil([this] { return !shown("reward") && !webView(); }));
}

void WindowJourney::stop()
{
    m_client.reset();
    servers.pump();
}

bool WindowJourney::runUntil(const std::function<bool()>& done, double seconds)
{
    const auto end = Time::now() + std::chrono::duration<double>(seconds);
    auto last = Time::now();
    // The condition is asked before the deadline: one that already holds returns true without a
    // turn, and one met in the last turn still counts.
    while (!done()) {
        if (Time::now() > end)
            return false;
        const auto now = Time::now();
        servers.advance(std::chrono::duration<double>(now - last).count());
        last = now;
        servers.pump();
        m_client->run(1);
    }
    return true;
}

void WindowJourney::runFor(double seconds)
{
    const auto end = Time::now() + std::chrono::duration<double>(seconds);
    // The limit lies a second past the wait, so that the condition ends the loop and not the
    // limit.
    runUntil([end] { return Time::now() >= end; }, seconds + 1);
}

engine::Vec2 WindowJourney::onScreen(engine::Vec2 world) const
{
    const engine::Rect window = display().largestWindow();
    const engine::Rect frame = engine::Window::frameIn(window.size());
    const engine::Rect visible = engine::director().visibleRect();
    // World y grows upwards and screen y downwards, hence maxY() - y. With a visible area of 1000
    // x 500 from 0,0, a window at 10,20 and a frame of 2000 x 1000 at 0,100 in it, world 250,400
    // becomes x = 10 + 0 + 500 = 510 and y = 20 + 100 + 200 = 320.
    return {window.x + frame.x + (world.x - visible.x) / visible.width * frame.width,
            window.y + frame.y + (visible.maxY() - world.y) / visible.height * frame.height};
}

engine::Rect WindowJourney::onScreen(const engine::Node& node) const
{
    const engine::Rect box = node.worldBox();
    // The box's upper edge in the world is maxY(), which gives the smaller y on the screen, so
    // width and height come out positive.
    const engine::Vec2 topLeft = onScreen(engine::Vec2{box.x, box.maxY()});
    const engine::Vec2 bottomRight = onScreen(engine::Vec2{box.maxX(), box.y});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

engine::Node* WindowJourney::shown(const std::string& path) const
{
    engine::Node* node = engine::director().runningScene();
    // Each part is looked for below the node found for the part before it; a missing part, or no
    // running scene, gives null.
    for (const auto part : std::views::split(path, '/')) {
        if (!node)
            break;
        node = node->find(std::string_view(part.begin(), part.end()));
    }
    return node && node->isShown() ? node : nullptr;
}

void WindowJourney::click(const std::string& path)
{
    // A node that is still moving in (a pop-up that grows, a page that slides) is clicked once it has come to rest.
    engine::Node* node = nullptr;
    // Starts empty, so a node with a size needs two equal looks, about 0.1 s apart. A node that
    // vanishes in between sets it back to empty.
    engine::Rect before;
    const bool found = runUntil(
        [&] {
            node = shown(path);
            const engine::Rect now = node ? node->worldBox() : engine::Rect();
            const bool still = node && !engine::director().isChangingScene() && now == before;
            before = now;
            if (!still)
                runFor(0.1);
            return still;
        },
        kPatience);
    // A failure leaves only this function: the test that called it goes on, without the click.
    ASSERT_TRUE(found) << path << " is not shown";
    display().click(onScreen(node->worldBox().center()));
}

engine::ui::WebView* WindowJourney::webView() const
{
    // Looked up afresh on each call, as the view goes with its pop-up. There must be a running
    // scene.
    auto* view = engine::director().runningScene()->find<engine::ui::WebView>("web_view");
    return view && view->isShown() ? view : nullptr;
}

engine::ui::WebView& WindowJourney::openRights()
{
    start();
    click("CopyRightBtn");
    return openedView();
}

engine::ui::WebView& WindowJourney::openedView(bool showingPage)
{
    EXPECT_TRUE(runUntil([&] { return webView() && (webView()->showsPage() || !showingPage); }));
    // The pop-up grows as it opens; it is open once it keeps its size.
    engine::Rect before;
    EXPECT_TRUE(runUntil([&] {
        const engine::Rect now = webView() ? onScreen(*webView()) : engine::Rect();
        // The turns run after this comparison, so a view found still gets another 0.3 s, and has
        // to be looked up again below.
        const bool still = now.size().width > 0 && now.x == before.x && now.width == before.width;
        before = now;
        runFor(0.3);
        return still;
    }));
    engine::ui::WebView* view = webView();
    // A reference cannot stand for a missing view; GoogleTest reports the exception as a failure
    // of the test.
    if (!view)
        throw std::runtime_error("no web view is shown");
    return *view;
}

WindowJourney::Count WindowJourney::countColour(engine::Color colour, const engine::Rect& area) const
{
    const engine::Image screen = display().grab();
    // A pixel of rounding either way.
    const engine::Rect inner{area.x + 1, area.y + 1, area.width - 2, area.height - 2};
    // Pixels between the two rectangles count as neither. For an area of 200 x 100 at 100,50,
    // inner is 198 x 98 at 101,51 and outer 204 x 104 at 98,48. With an empty area, as endGame()
    // passes, nearly the whole screen is outside.
    const engine::Rect outer{area.x - 2, area.y - 2, area.width + 4, area.height + 4};
    Count count;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            if (!isColour(screen.pixels[y * screen.width + x], colour))
                continue;
            const engine::Vec2 middle{x + 0.5f, y + 0.5f};
            if (inner.contains(middle))
                ++count.inside;
            else if (!outer.contains(middle))
                ++count.outside;
        }
    }
    return count;
}

bool WindowJourney::waitForPage(engine::Color colour, const engine::Rect& area, double share)
{
    Count count;
    const bool shown = runUntil(
        [&] {
            runFor(0.2);
            count = countColour(colour, area);
            // The share has to stay below 1, since the border is not counted: 200 x 100 yields at
            // most 198 * 98 = 19404 of 20000 pixels. A single pixel of the colour outside means
            // the page is misplaced or not yet settled.
            return count.inside >= share * area.width * area.height && count.outside == 0;
        },
        kPatience);
    // The comma puts both the picture and the failure under the if.
    if (!shown)
        shoot(std::string("failed_") + testing::UnitTest::GetInstance()->current_test_info()->name()),
            ADD_FAILURE() << "the page's colour fills " << count.inside << " pixels of the web view's " << area.width
                          << " x " << area.height << " and " << count.outside << " outside it";
    return shown;
}

bool WindowJourney::waitForNoPage(engine::Color colour, const engine::Rect& area)
{
    // What the page covered may have a little of its colour too.
    return runUntil(
        [&] {
            runFor(0.2);
            return countColour(colour, area).inside < 0.01 * area.width * area.height;
        },
        kPatience);
}

bool WindowJourney::settles(const engine::Rect& area)
{
    engine::Image last = display().grab();
    return runUntil([&] {
        runFor(0.5);
        engine::Image now = display().grab();
        // The old grab is returned as a temporary, while the second argument is a reference to
        // last, read only once the exchange is done. So old is compared with new in whichever
        // order the arguments are evaluated.
        return changedShare(std::exchange(last, std::move(now)), last, area) == 0;
    });
}

double WindowJourney::changedShare(const engine::Image& before, const engine::Image& after, const engine::Rect& area)
{
    int changed = 0;
    int all = 0;
    // Leaves out a border of one pixel: 10 x 10 compares 8 x 8 = 64 pixels, and 16 changed ones
    // give 0.25. Both images must cover the area; one too small to have an inside counts as
    // unchanged.
    for (int y = int(area.y) + 1; y < int(area.maxY()) - 1; ++y) {
        for (int x = int(area.x) + 1; x < int(area.maxX()) - 1; ++x) {
            ++all;
            changed += before.pixels[y * before.width + x] != after.pixels[y * after.width + x];
        }
    }
    return all ? double(changed) / all : 0;
}

void WindowJourney::shoot(const std::string& name) const
{
    const std::string folder = engine::libraryDirectory() + "shots/window/";
    std::filesystem::create_directories(folder);
    display().grab().savePng(folder + name + ".png");
    support::expectReadable(name);
}

bool WindowJourney::toolkitInProcess()
{
    // The maps list each library file mapped into this process, whether linked or loaded later.
    std::ifstream maps("/proc/self/maps");
    return std::string(std::istreambuf_iterator<char>(maps), {}).find("libgtk-3") != std::string::npos;
}

// Finds descendants of the test at any depth, in order of their numbers. Linux cuts a process name
// to 15 characters, so a longer prefix matches nothing; hence "WebKitWebProces".
std::vector<int> WindowJourney::processesNamed(std::string_view prefix)
{
    struct Process {
        int parent = 0;
        std::string name;
    };
    std::map<int, Process> all;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string number = entry.path().filename();
        if (!std::ranges::all_of(number, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // A process may end between the listing and this read.
        if (!std::getline(stat, line))
            continue;
        // pid (name) state ppid ...
        const size_t nameEnd = line.rfind(')');
        // The last parenthesis ends the name, which may hold some itself: "42 (a) b) S 7" gives
        // the name "a) b" and the parent 7.
        if (nameEnd == std::string::npos)
            continue;
        std::istringstream rest(line.substr(nameEnd + 2));
        char state = 0;
        int parent = 0;
        rest >> state >> parent;
        if (state != 'Z')
            all[std::stoi(number)] = {parent, line.substr(line.find('(') + 1, nameEnd - line.find('(') - 1)};
    }
    std::vector<int> running;
    for (const auto& [pid, process] : all) {
        if (!process.name.starts_with(prefix))
            continue;
        // Climbs from parent to parent until it meets the test, process 1 or a number not in the
        // snapshot. contains() keeps all[] from adding entries during the loop over the map.
        for (int above = process.parent; above > 1; above = all.contains(above) ? all[above].parent : 0) {
            if (above == getpid()) {
                running.push_back(pid);
                break;
            }
        }
    }
    return running;
}

int WindowJourney::startGameAlone(const std::string& variable, const std::string& value, const std::string& output)
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string program = "/proc/self/exe";
    // Picks just the running case; the variable set below is what tells the new process that it is
    // the game.
    std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    char* arguments[] = {program.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in order, so the error output joins the file only after standard output has
    // been opened on it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    setenv(variable.c_str(), value.c_str(), 1);
    // The client's lines go to the output too, where the test reads them.
    const bool echoed = std::getenv("GAMEHALL_TEST_LOG") != nullptr;
    setenv("GAMEHALL_TEST_LOG", "1", 1);
    pid_t game = 0;
    // Passes on this process's environment as it is now, including what the caller has set; the
    // child has its own copy, so the variables can go right after. A failure is returned as 0, and
    // a started game is the caller's to wait for.
    if (posix_spawn(&game, program.c_str(), &actions, nullptr, arguments, environ) != 0)
        game = 0;
    unsetenv(variable.c_str());
    if (!echoed)
        unsetenv("GAMEHALL_TEST_LOG");
    posix_spawn_file_actions_destroy(&actions);
    return game;
}

bool WindowJourney::isRunning(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    // pid (name) state ...
    const size_t state = line.rfind(')') + 2;
    // An ended process keeps its entry as Z until its parent waits for it, and counts as gone
    // here.
    return state < line.size() && line[state] != 'Z' && line[state] != 'X';
}

bool WindowJourney::webSideEnds(double seconds)
{
    // With 0 seconds this only looks, without waiting or taking in children. Otherwise waitpid(-1)
    // takes in any child, so a game whose end matters has to be waited for before.
    const auto end = Time::now() + std::chrono::duration<double>(seconds);
    const auto none = [] { return desktopProcesses().empty() && webEngineProcesses().empty(); };
    while (!none() && Time::now() < end) {
        // The test takes in what has ended of the processes whose parent went before them.
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return none();
}

} // namespace window_test

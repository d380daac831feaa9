// The desktop's toolkit process. The game starts it with one end of a local socket as descriptor 3, tells it what to
// show over that socket and hears back from it there. It ends when the game's end of the socket closes, however the
// game ended, and takes the web engine's processes with it.

#include "engine/WebAddress.h"
#include "engine/gtk/Shell.h"
#include "engine/gtk/Wire.h"

#include <fcntl.h>
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace engine::shell {
namespace {

using wire::Ask;
using wire::Message;
using wire::Reading;
using wire::Tell;

/// The socket to the game, as the game hands it over.
constexpr int kGame = 3;

/// How often the lines that the toolkit repeated are told, besides at the end.
constexpr guint kRepeatsEverySeconds = 60;

/// How long the web engine's processes have to end when asked, and to go once killed.
constexpr auto kAskedToEnd = std::chrono::milliseconds(500);
constexpr auto kKilled = std::chrono::milliseconds(500);

void tell(const Message& message)
{
    // A game that has gone cannot be told anything; the main loop ends when it sees the socket close.
    send(kGame, message.bytes().data(), message.bytes().size(), MSG_NOSIGNAL);
}

/// The processes of this one's group, but itself, that have not ended: those that it started, the web engine's.
std::vector<pid_t> othersOfGroup()
{
    std::vector<pid_t> others;
    const pid_t group = getpgrp();
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", failed)) {
        const std::string name = entry.path().filename();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = std::stoi(name);
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (pid == getpid() || !std::getline(stat, line))
            continue;
        // pid (name) state parent group ...
        const size_t nameEnd = line.rfind(')');
        char state = 0;
        pid_t itsGroup = 0;
        if (nameEnd != std::string::npos &&
            std::sscanf(line.c_str() + nameEnd + 1, " %c %*d %d", &state, &itsGroup) == 2 && itsGroup == group &&
            state != 'Z' && state != 'X')
            others.push_back(pid);
    }
    return others;
}

/// Waits until the others of the group have ended, and says whether they have. Those that are this process's children
/// have ended once they wait to be reaped, which the main loop does.
bool othersEnd(std::chrono::milliseconds patience)
{
    const auto end = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (othersOfGroup().empty())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

/// Ends the other processes of the group that the game gave this process, the web engine's, at once: they are asked to
/// end, and those that do not are killed. A page whose script never yields keeps its process from ending of itself
/// when the web context goes, for as long as the web engine waits for it.
void endGroup()
{
    if (getpgrp() != getpid())
        return;
    signal(SIGTERM, SIG_IGN);
    kill(0, SIGTERM);
    if (othersEnd(kAskedToEnd))
        return;
    const std::vector<pid_t> stuck = othersOfGroup();
    for (const pid_t other : stuck)
        kill(other, SIGKILL);
    tell(Message(Tell::Log) << std::to_string(stuck.size()) +
                                   " of the web engine's processes did not end when asked to, and were killed");
    othersEnd(kKilled);
}

/// Whatever ends this process (the toolkit's own exit on an error or the loss of the display, a crash, a kill), the
/// web engine's processes of its group end with it: a small process of the group waits for it to go, and then kills
/// the group.
void watchOwnEnd()
{
    if (getpgrp() != getpid())
        return;
    int alive[2];
    // Kept from the processes that this one starts, so that only its own end closes it.
    if (pipe2(alive, O_CLOEXEC) != 0)
        return;
    if (fork() == 0) {
        prctl(PR_SET_NAME, "gamehall_watch");
        // The game's socket is this process's alone, and ends with it.
        close(kGame);
        close(alive[1]);
        char byte;
        while (read(alive[0], &byte, 1) < 0 && errno == EINTR) {
        }
        kill(0, SIGKILL);
        _exit(0);
    }
    close(alive[0]);
}

class ShellProcess {
public:
    explicit ShellProcess(std::unique_ptr<Shell> shell) : m_shell(std::move(shell)) {}

    ~ShellProcess()
    {
        m_pages.clear();
        m_shell.reset();
        logRepeats();
    }

    void handle(Reading in)
    {
        switch (static_cast<Ask>(in.kind())) {
        case Ask::OpenPage: {
            const auto id = in.number<uint32_t>();
            const auto window = in.number<uint64_t>();
            if (!in.done())
                break;
            m_pages[id] = m_shell->openPage(
                window,
                [](const std::string& url) {
                    if (isWebPageAddress(url))
                        return true;
                    tell(Message(Tell::Log) << "A web page may not open " + url);
                    return false;
                },
                [id] { tell(Message(Tell::Back) << id); });
            return;
        }
        case Ask::Load: {
            const auto id = in.number<uint32_t>();
            const std::string url = in.text();
            if (!in.done())
                break;
            if (Page* page = find(id))
                page->load(url);
            return;
        }
        case Ask::Show: {
            const auto id = in.number<uint32_t>();
            // One field after the other: the order in which a call's arguments are read is the compiler's.
            const auto x = in.number<float>();
            const auto y = in.number<float>();
            const auto width = in.number<float>();
            const auto height = in.number<float>();
            const Rect area(x, y, width, height);
            const auto zoom = in.number<double>();
            if (!in.done())
                break;
            if (Page* page = find(id))
                page->show(area, zoom);
            return;
        }
        case Ask::Hide:
        case Ask::ClosePage: {
            const auto id = in.number<uint32_t>();
            if (!in.done())
                break;
            if (static_cast<Ask>(in.kind()) == Ask::ClosePage)
                m_pages.erase(id);
            else if (Page* page = find(id))
                page->hide();
            return;
        }
        case Ask::ChooseFile: {
            const auto window = in.number<uint64_t>();
            const std::string title = in.text();
            FileFilter filter{.name = in.text()};
            for (auto* list : {&filter.mimeTypes, &filter.patterns})
                for (auto count = in.number<uint32_t>(); count > 0 && in.ok(); --count)
                    list->push_back(in.text());
            if (!in.done())
                break;
            m_shell->chooseFile(window, title, filter, [](std::optional<std::string> file) {
                tell(Message(Tell::Chosen) << uint8_t(file.has_value()) << file.value_or(""));
            });
            return;
        }
        }
        tell(Message(Tell::Log) << "The desktop's toolkit cannot read a message of kind " + std::to_string(in.kind()));
    }

private:
    Page* find(uint32_t id)
    {
        const auto page = m_pages.find(id);
        return page == m_pages.end() ? nullptr : page->second.get();
    }

    std::unique_ptr<Shell> m_shell;
    std::map<uint32_t, std::unique_ptr<Page>> m_pages;
};

gboolean heard(int socket, GIOCondition, gpointer data)
{
    auto* process = static_cast<ShellProcess*>(data);
    static char buffer[wire::kMostBytes];
    for (;;) {
        const ssize_t size = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT | MSG_TRUNC);
        if (size > 0 && size_t(size) <= sizeof buffer) {
            process->handle(Reading(std::string_view(buffer, size)));
            continue;
        }
        if (size > 0)
            continue;
        if (size < 0 && (errno == EAGAIN || errno == EINTR))
            return G_SOURCE_CONTINUE;
        // The game has closed its end. Nothing of the web side outlives it: the web engine's processes end first, for
        // tearing down what is here may not come to pass. A game that is killed takes its window with it, and the
        // pages' windows inside it, and the toolkit ends this process on the first request for one of them.
        endGroup();
        gtk_main_quit();
        return G_SOURCE_REMOVE;
    }
}

} // namespace
} // namespace engine::shell

int main(int argc, char** argv)
{
    using namespace engine::shell;
    if (fcntl(kGame, F_SETFD, FD_CLOEXEC) != 0)
        return 2;
    // Only the game decides when this ends; the terminal's interrupt is the game's to take.
    signal(SIGINT, SIG_IGN);
    watchOwnEnd();
    if (argc > 1 && std::strcmp(argv[1], "--pages") == 0) {
        // A page lives in the game window's pixels, which no desktop scale touches: the toolkit that shows it draws at
        // the scale and text resolution of an unscaled desktop, and the page comes out as there, to the pixel. The
        // chooser's process keeps the desktop's scale, and reads at the desktop's size.
        g_setenv("GDK_SCALE", "1", TRUE);
        g_unsetenv("GDK_DPI_SCALE");
        // Pages are composited without OpenGL, as they ask; said before the web engine starts, it also spares setting
        // up the display's OpenGL before the page's process can start, which takes long where the drivers are
        // software.
        if (!g_getenv("WEBKIT_DISABLE_COMPOSITING_MODE"))
            g_setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", TRUE);
    }
    auto shell = openShell([](const std::string& line) { tell(wire::Message(wire::Tell::Log) << line); });
    if (!shell)
        return 1;
    tell(wire::Message(wire::Tell::Ready));
    {
        ShellProcess process(std::move(shell));
        g_unix_fd_add(kGame, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), &heard, &process);
        g_timeout_add_seconds(
            kRepeatsEverySeconds,
            [](gpointer) -> gboolean {
                logRepeats();
                return G_SOURCE_CONTINUE;
            },
            nullptr);
        gtk_main();
    }
    // The game gave this process a group of its own, which the web engine's processes share. Whatever of them has
    // started since the game went ends now too.
    endGroup();
    return 0;
}

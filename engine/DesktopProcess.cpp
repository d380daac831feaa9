#include "engine/DesktopProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SuddenEnd.h"
#include "engine/Text.h"

extern char** environ;

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr char kExecutable[] = "gamehall_shell";
/// The descriptor that the process finds its socket on.
constexpr int kSocketInChild = 3;

const char* nameOf(DesktopProcess::Kind kind)
{
    return kind == DesktopProcess::Kind::Pages ? "web pages" : "file chooser";
}

/// Waits until the process has ended, leaving it unreaped so that its number cannot go to another process meanwhile.
bool waitForEnd(pid_t pid, std::chrono::milliseconds patience)
{
    const auto end = std::chrono::steady_clock::now() + patience;
    for (;;) {
        siginfo_t info{};
        if (waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == pid)
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(5ms);
    }
}

} // namespace

std::unique_ptr<DesktopProcess> DesktopProcess::start(Kind kind)
{
    const std::string path = libraryDirectory() + kExecutable;
    if (access(path.c_str(), X_OK) != 0) {
        logWarning("The desktop's toolkit is not installed beside the game: " + path);
        return nullptr;
    }
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        logWarning(format("The desktop's toolkit cannot be spoken to: %s", std::strerror(errno)));
        return nullptr;
    }
    // Handing a descriptor over on its own number would keep it closed on exec.
    if (ends[1] == kSocketInChild) {
        const int moved = fcntl(ends[1], F_DUPFD_CLOEXEC, kSocketInChild + 1);
        close(ends[1]);
        ends[1] = moved;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], kSocketInChild);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A group of its own, with the web engine's processes, so that the game can end them all at once; and the signals
    // as a new program has them, whatever the game does with its own.
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    for (const int signal : {SIGPIPE, SIGTERM, SIGINT, SIGCHLD, SIGHUP})
        sigaddset(&signals, signal);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::string mode = kind == Kind::Pages ? "--pages" : "--chooser";
    char* arguments[] = {const_cast<char*>(path.c_str()), mode.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, path.c_str(), &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(ends[1]);
    if (failed) {
        close(ends[0]);
        logWarning(format("The desktop's toolkit cannot be started: %s", std::strerror(failed)));
        return nullptr;
    }
    fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    sudden::addGroup(pid);
    logInfo(format("The desktop's %s process has started (%d)", nameOf(kind), int(pid)));
    return std::unique_ptr<DesktopProcess>(new DesktopProcess(kind, pid, ends[0]));
}

DesktopProcess::~DesktopProcess()
{
    if (hasEnded())
        return;
    // The process takes the end of the game's messages as its own end, and says its last lines before it goes.
    shutdown(m_socket, SHUT_WR);
    const auto patience = std::chrono::steady_clock::now() + 1500ms;
    for (Heard heard = Heard::Nothing; heard != Heard::End;) {
        pollfd ready{.fd = m_socket, .events = POLLIN};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(patience - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0)
            break;
        while ((heard = hear(nullptr)) == Heard::Message) {
        }
    }
    end(2500ms);
}

DesktopProcess::Heard DesktopProcess::hear(const std::function<void(shell::wire::Reading)>& heard)
{
    static char buffer[shell::wire::kMostBytes];
    for (;;) {
        const ssize_t size = recv(m_socket, buffer, sizeof buffer, MSG_DONTWAIT | MSG_TRUNC);
        if (size < 0 && errno == EINTR)
            continue;
        if (size < 0 && errno == EAGAIN)
            return Heard::Nothing;
        // The process has closed its end: it has ended, or is ending.
        if (size <= 0)
            return Heard::End;
        // Too long to be one of its messages.
        if (size_t(size) > sizeof buffer)
            continue;
        shell::wire::Reading message(std::string_view(buffer, size));
        switch (static_cast<shell::wire::Tell>(message.kind())) {
        case shell::wire::Tell::Ready:
            m_ready = true;
            break;
        case shell::wire::Tell::Log:
            logWarning(message.text());
            break;
        default:
            if (heard)
                heard(message);
        }
        return Heard::Message;
    }
}

void DesktopProcess::send(const shell::wire::Message& message)
{
    if (hasEnded())
        return;
    m_waiting.push_back(message.bytes());
    flush();
}

void DesktopProcess::flush()
{
    size_t sent = 0;
    for (; sent < m_waiting.size(); ++sent) {
        const std::string& bytes = m_waiting[sent];
        // A process that has gone is found out by the next receive.
        if (::send(m_socket, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL) < 0 && errno == EAGAIN)
            break;
    }
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + sent);
}

bool DesktopProcess::receive(const std::function<void(shell::wire::Reading)>& heard)
{
    if (hasEnded())
        return false;
    for (;;) {
        switch (hear(heard)) {
        case Heard::Message:
            continue;
        case Heard::Nothing:
            flush();
            return true;
        case Heard::End:
            // It has closed the socket on its way out, so the game waits only briefly for it.
            logWarning(format("The desktop's %s process has ended (%s)", nameOf(m_kind), end(500ms).c_str()));
            return false;
        }
    }
}

std::string DesktopProcess::end(std::chrono::milliseconds patience)
{
    close(m_socket);
    m_socket = -1;
    m_waiting.clear();
    // A process that the game leaves ends of itself at once; one that does not, or whose end is stuck, is killed.
    const bool ended = waitForEnd(m_pid, patience);
    kill(-m_pid, SIGKILL);
    if (!ended)
        waitForEnd(m_pid, 1000ms);
    sudden::removeGroup(m_pid);
    int status = 0;
    if (waitpid(m_pid, &status, 0) != m_pid)
        return "gone";
    if (!ended)
        return "killed, as it did not end";
    if (WIFSIGNALED(status))
        return format("signal %d, %s", WTERMSIG(status), strsignal(WTERMSIG(status)));
    return format("exit status %d", WEXITSTATUS(status));
}

} // namespace engine

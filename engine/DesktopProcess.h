#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/gtk/Wire.h"

namespace engine {

/// One process of the desktop's toolkit, started from the executable beside the library with a local socket to it.
/// Whatever becomes of the process, the game only hears that it has ended. It is started in a group of its own with
/// the web engine's processes that it starts; when it ends, or when this goes, the whole group ends. Engine thread.
class DesktopProcess {
public:
    enum class Kind { Pages, Chooser };

    /// Null, with a log line, where the executable is missing or cannot be started.
    static std::unique_ptr<DesktopProcess> start(Kind kind);
    /// Closes the socket, which the process takes as its end; one that is still there after a while is killed.
    ~DesktopProcess();
    DesktopProcess(const DesktopProcess&) = delete;
    DesktopProcess& operator=(const DesktopProcess&) = delete;

    /// Sends a message, or keeps it until the socket takes it. Nothing is sent once the process has ended.
    void send(const shell::wire::Message& message);
    /// Hands each message that the process has said to `heard`, without blocking; its log lines go to the game's log.
    /// False once the process has ended, after one log line that says how; then it says nothing more.
    bool receive(const std::function<void(shell::wire::Reading)>& heard);

    pid_t pid() const { return m_pid; }
    /// Whether the toolkit has started on the display.
    bool isReady() const { return m_ready; }
    bool hasEnded() const { return m_socket < 0; }

private:
    DesktopProcess(Kind kind, pid_t pid, int socket) : m_kind(kind), m_pid(pid), m_socket(socket) {}
    enum class Heard { Message, Nothing, End };
    /// Takes one message that waits, if any.
    Heard hear(const std::function<void(shell::wire::Reading)>& heard);
    void flush();
    /// Closes the socket and makes sure that the group has ended, killing it after so long; returns how the process
    /// ended.
    std::string end(std::chrono::milliseconds patience);

    Kind m_kind;
    pid_t m_pid;
    int m_socket;
    bool m_ready = false;
    /// What the socket did not take yet, in order.
    std::vector<std::string> m_waiting;
};

} // namespace engine

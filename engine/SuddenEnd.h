#pragma once

#include <sys/types.h>

#include <string>

/// An end of the process that no teardown may follow: the display has gone, or something makes the process exit from
/// under the running game. Then the desktop's processes end with the game, a file that is being saved is saved whole,
/// and nothing more is asked of the display or the renderer, which may hang on a display that has gone. It does not
/// own the processes or the files; their owners register them here.
namespace engine::sudden {

/// The exit status of a game whose display has gone.
constexpr int kDisplayGone = 1;

/// A process group of the desktop's, to be killed with the game. Any thread, also during a sudden end.
void addGroup(pid_t group);
void removeGroup(pid_t group);

/// Held while a file is written: a sudden end waits a while for it, and no file is begun after it.
class FileWrite {
public:
    FileWrite();
    ~FileWrite();
    FileWrite(const FileWrite&) = delete;
    FileWrite& operator=(const FileWrite&) = delete;
};

/// Logs the line, kills the desktop's process groups, waits for the files being written and ends the process with
/// that status, running none of its teardown. Any thread; a second call waits for the first.
[[noreturn]] void end(const std::string& line, int status);

/// From now on, the loss of the connection to the X display (the server ended, or the connection cut by the desktop)
/// ends the process as `end` does, with its own line. For a window on an X display.
void watchDisplay();

/// While a runtime lives, an exit from under it (a library's handler of a lost display calling `exit`) ends the
/// process as `end` does instead of destroying what the runtime holds.
void guardExit(bool running);

} // namespace engine::sudden

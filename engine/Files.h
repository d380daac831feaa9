#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Token.h"

namespace engine {

/// Finds resources by their relative names, for any thread. A name is looked for in each search path in turn and then
/// at the top. A relative search path, like the top, stands for that folder under the writable path (where packages
/// are unpacked) and then under the resource root.
class Files {
public:
    Files();

    /// Both end in a slash.
    const std::string& writablePath() const { return m_writablePath; }
    const std::string& resourceRoot() const { return m_resourceRoot; }

    /// A path is listed once: adding it again at the front moves it there.
    void addSearchPath(const std::string& path, bool front = false);
    void removeSearchPath(const std::string& path);
    std::vector<std::string> searchPaths() const;
    void setSearchPaths(const std::vector<std::string>& paths);

    /// The normalised absolute path of the file that the name means now; empty when there is none.
    std::string resolve(const std::string& name) const;
    bool exists(const std::string& name) const { return !resolve(name).empty(); }
    std::optional<std::string> read(const std::string& name) const;

    /// Told, on the engine thread, the path of a file that is there but does not read as what it should be.
    Signal<const std::string&> unreadable;
    /// Told, on the engine thread, the name of a picture, sheet, animation or layout that was asked for and that no
    /// search path holds. Asking whether a file is there tells nothing.
    Signal<const std::string&> missing;
    /// Tells one of the two for a file asked for by that name that did not load: `missing` when the path it resolved
    /// to is empty, else `unreadable`.
    void didNotLoad(const std::string& name, const std::string& path)
    {
        if (path.empty())
            missing(name);
        else
            unreadable(path);
    }

private:
    std::string m_writablePath;
    std::string m_resourceRoot;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_searchPaths;
};

Files& files();

/// Writes the whole content, or fails with errno set.
bool writeAll(int descriptor, std::string_view content);

/// Replaces the file in one step, so that a kill leaves the old content or the new. Makes missing folders. Only the
/// owner may read the file. On failure errno says why, and the old content stands.
bool writeFileAtomically(const std::string& path, std::string_view content);

/// Moves what stands at the path (a file, a folder with what it holds, a link) aside, beside it, under a name of its
/// own that a later damage does not take: the path, ".damaged-" and the time. The new name; nothing, with errno set,
/// when it could not be moved, and then it stands where it stood.
std::optional<std::string> moveAside(const std::string& path);

/// For a file that does not read: moves what stands at the path (the file, or a folder in its place) aside, beside it,
/// under a name of its own that a later damage does not take, and logs one line that names both and ends with the
/// outcome ("starting with an empty one"). An empty file has nothing to keep and is removed. Returns whether the path
/// may now be written; false when what stands there could not be moved, and must not be written over.
bool keepDamagedFile(const std::string& path, std::string_view what, std::string_view outcome);

/// What `mendDamagedFile` did.
struct Mended {
    /// Whether the mended content now stands in the file's place.
    bool written = false;
    /// Where the damaged bytes are now: beside the file, or still in its place when they could not be replaced; empty
    /// for an empty file.
    std::string bytes;
    /// The one line to log, which names both files and the outcome, or says what could not be done and why.
    std::string line;
    /// What the failing step's errno was; 0 when written.
    int error = 0;
};

/// For a file that does not read whole, and the content that mends it from what did: keeps the damaged bytes beside
/// the file under a name of their own, and only then puts the content in the file's place in one step. Until the
/// content is written the bytes stay in the file's place as well, so that on a full disk the next start finds them
/// again: they are kept as a second name of the same file, or as a copy where the file system has none, and bytes kept
/// by an earlier start are not kept twice. A folder in the file's place is moved aside first.
Mended mendDamagedFile(const std::string& path, std::string_view what, std::string_view outcome,
                       std::string_view content);

/// A whole file's bytes, or errno of the step that failed: ENOENT when there is no file, EISDIR for a folder.
struct FileBytes {
    std::string bytes;
    int error = 0;
};
FileBytes readFileBytes(const std::string& path);

/// The saves of one file of the writable path that is read at start and may be found damaged. A damaged file is
/// mended by the next save, with `mendDamagedFile`, and until then every save tries again. A save that fails says why,
/// once for the saves that fail alike, and its content is tried again with the next save of any such file that
/// succeeds, and at the end of the run.
class SavedFile {
public:
    /// `what` names the file in the log: "store" says "The store <path> …" and "Cannot save the store <path> …".
    SavedFile(std::string path, std::string what);
    ~SavedFile();
    SavedFile(const SavedFile&) = delete;
    SavedFile& operator=(const SavedFile&) = delete;

    const std::string& path() const { return m_path; }
    /// Reads the file. One that is there, or a folder in its place (EISDIR), counts as sound until its owner finds it
    /// damaged; one that cannot be opened or read is unreadable, and `unreadable` ends the line that says so.
    FileBytes read(std::string_view unreadable);
    /// What stands at the path reads whole, or there is nothing.
    void setSound();
    /// What stands at the path does not read whole; the line on its mend ends with the outcome.
    void setDamaged(std::string outcome);
    /// What stands at the path does not read and nothing of it is kept: it is moved aside now, with `keepDamagedFile`.
    /// When it cannot be, nothing is saved over it.
    void moveAside(std::string_view outcome);
    /// The file could not be opened or read, for the system's reason in errno `error`. That says nothing of its bytes,
    /// so it is not damaged, and nothing is ever saved over it. One line says so and ends with the outcome, once for
    /// the same reason.
    void setUnreadable(int error, std::string_view outcome);

    /// Whether the content is now in the file's place.
    bool save(std::string_view content);
    /// Tries the content of the last save that failed again. Whether nothing is left unsaved.
    bool retry();
    /// Tries again every file's content whose last save failed: the end of the run calls it.
    static void retryFailedSaves();

private:
    /// Under the lock.
    bool write(std::string_view content);
    static void retryFailedSaves(const SavedFile* except);

    std::string m_path;
    std::string m_what;
    /// Any thread may save, and a save of one file tries the others again.
    std::mutex m_mutex;
    enum class State { Sound, Damaged, Refused } m_state = State::Sound;
    std::string m_outcome;
    /// errno of the last save that failed, or of the reading that was refused; 0 after a save.
    int m_failure = 0;
    /// The content of the last save, while it has not been written.
    std::optional<std::string> m_unsaved;
};

} // namespace engine

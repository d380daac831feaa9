#include "engine/Files.h"

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SuddenEnd.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string asFolder(const fs::path& path)
{
    return (path / "").lexically_normal().string();
}

std::string absoluteFolder(const std::string& path, const fs::path& fallback)
{
    return asFolder(fs::absolute(path.empty() ? fallback : fs::path(path)));
}

bool isFile(const std::string& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// Moves the path to the name, unless something is there already.
bool moveToFreeName(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot refuse to replace.
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(to, ignored))) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

/// The path with the time of the damage, and a count when that name is taken.
std::string damagedName(const std::string& path, int count)
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return path + ".damaged-" + stamp + (count > 1 ? format("-%d", count) : "");
}

/// The name beside the path that is already a second name of the same file, from an earlier start that found these
/// bytes and could not replace them.
std::optional<std::string> keptBefore(const std::string& path)
{
    struct stat file {};
    if (::lstat(path.c_str(), &file) != 0 || file.st_nlink < 2)
        return std::nullopt;
    const fs::path asPath(path);
    const std::string prefix = asPath.filename().string() + ".damaged-";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(asPath.parent_path(), error)) {
        struct stat other {};
        if (entry.path().filename().string().starts_with(prefix) && ::lstat(entry.path().c_str(), &other) == 0 &&
            other.st_dev == file.st_dev && other.st_ino == file.st_ino)
            return entry.path().string();
    }
    return std::nullopt;
}

/// Writes the whole content to the file just made under the name, and closes it; false, with errno, when that cannot be
/// done, and then the file is gone.
bool fillNewFile(int descriptor, const std::string& name, std::string_view content)
{
    if (descriptor < 0)
        return false;
    bool written = writeAll(descriptor, content) && ::fsync(descriptor) == 0;
    written = ::close(descriptor) == 0 && written;
    if (!written) {
        const int reason = errno;
        ::unlink(name.c_str());
        errno = reason;
    }
    return written;
}

/// Copies the file's bytes to a new file of that name; false, with errno, when it cannot, and then leaves no copy.
bool copyTo(const std::string& path, const std::string& copy)
{
    const FileBytes bytes = readFileBytes(path);
    if (bytes.error != 0) {
        errno = bytes.error;
        return false;
    }
    return fillNewFile(::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600), copy, bytes.bytes);
}

/// Keeps the file's bytes beside it, under a name that a later damage does not take, and leaves the file as it is: as a
/// second name of the same file, or as a copy where the file system has no second names. Bytes kept by an earlier
/// start are not kept twice. The name, or nothing with errno set.
std::optional<std::string> keepBytes(const std::string& path)
{
    if (std::optional<std::string> kept = keptBefore(path))
        return kept;
    constexpr int kMostNames = 100;
    bool linking = true;
    for (int count = 1; count <= kMostNames; ++count) {
        std::string kept = damagedName(path, count);
        if (linking && ::link(path.c_str(), kept.c_str()) == 0)
            return kept;
        if (linking && errno != EEXIST)
            linking = false;
        if (!linking && copyTo(path, kept))
            return kept;
        if (errno != EEXIST)
            break;
    }
    return std::nullopt;
}

/// Writes the content to a new file beside the path, of the owner's alone, and names it; false, with errno, when it
/// cannot, and then leaves no file.
bool writeTemporary(const std::string& path, std::string_view content, std::string& temporary)
{
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    temporary = path + ".XXXXXX";
    return fillNewFile(::mkstemp(temporary.data()), temporary, content);
}

} // namespace

std::optional<std::string> moveAside(const std::string& path)
{
    constexpr int kMostNames = 100;
    for (int count = 1; count <= kMostNames; ++count) {
        std::string kept = damagedName(path, count);
        if (moveToFreeName(path, kept))
            return kept;
        if (errno != EEXIST && errno != ENOTEMPTY)
            break;
    }
    return std::nullopt;
}

Files::Files()
    : m_writablePath(absoluteFolder(runtimeOptions().writablePath, libraryDirectory() + "Writable")),
      m_resourceRoot(absoluteFolder(runtimeOptions().resourceRoot, libraryDirectory() + "Resources"))
{
    std::error_code ignored;
    fs::create_directories(m_writablePath, ignored);
}

void Files::addSearchPath(const std::string& path, bool front)
{
    const std::string folder = asFolder(path);
    const std::lock_guard lock(m_mutex);
    if (front) {
        std::erase(m_searchPaths, folder);
        m_searchPaths.insert(m_searchPaths.begin(), folder);
    } else if (std::ranges::find(m_searchPaths, folder) == m_searchPaths.end()) {
        m_searchPaths.push_back(folder);
    }
}

void Files::removeSearchPath(const std::string& path)
{
    const std::lock_guard lock(m_mutex);
    std::erase(m_searchPaths, asFolder(path));
}

std::vector<std::string> Files::searchPaths() const
{
    const std::lock_guard lock(m_mutex);
    return m_searchPaths;
}

void Files::setSearchPaths(const std::vector<std::string>& paths)
{
    std::vector<std::string> folders;
    for (const auto& path : paths) {
        if (std::string folder = asFolder(path); std::ranges::find(folders, folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    const std::lock_guard lock(m_mutex);
    m_searchPaths = std::move(folders);
}

std::string Files::resolve(const std::string& name) const
{
    std::string found;
    const auto tryPath = [&found](const std::string& path) {
        if (isFile(path))
            found = fs::path(path).lexically_normal().string();
        return !found.empty();
    };
    const auto tryFolder = [&](const std::string& folder) {
        if (folder.starts_with('/'))
            return tryPath(folder + name);
        return tryPath(m_writablePath + folder + name) || tryPath(m_resourceRoot + folder + name);
    };

    if (name.starts_with('/')) {
        tryPath(name);
    } else {
        const std::lock_guard lock(m_mutex);
        if (std::ranges::none_of(m_searchPaths, tryFolder))
            tryFolder("");
    }
    return found;
}

std::optional<std::string> Files::read(const std::string& name) const
{
    std::ifstream file(resolve(name), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool writeAll(int descriptor, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

Files& files()
{
    return service<Files>();
}

bool writeFileAtomically(const std::string& path, std::string_view content)
{
    const sudden::FileWrite writing;
    std::string temporary;
    if (!writeTemporary(path, content, temporary))
        return false;
    if (::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    const int reason = errno;
    ::unlink(temporary.c_str());
    errno = reason;
    return false;
}

bool keepDamagedFile(const std::string& path, std::string_view what, std::string_view outcome)
{
    const std::string named = std::string(what) + " " + path;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status))
        return true;
    // An empty file has no bytes to keep, and goes so that it is not found again.
    if (fs::is_regular_file(status) && fs::file_size(path, error) == 0 && !error && fs::remove(path, error)) {
        logWarning(named + " is empty; " + std::string(outcome));
        return true;
    }
    if (const std::optional<std::string> kept = moveAside(path)) {
        const char* const moved =
            fs::is_directory(status) ? " is a folder; it is moved to " : " is damaged; its bytes are kept in ";
        logWarning(named + moved + *kept + "; " + std::string(outcome));
        return true;
    }
    logWarning(named + " is damaged and cannot be moved aside (" + std::strerror(errno) +
               "); it is left as it is, and nothing is saved over it");
    return false;
}

Mended mendDamagedFile(const std::string& path, std::string_view what, std::string_view outcome,
                       std::string_view content)
{
    const sudden::FileWrite writing;
    const std::string named = std::string(what) + " " + path + " ";
    const std::string ending = "; " + std::string(outcome);
    const auto notWritten = [&](std::string bytes, std::string said) {
        const int reason = errno;
        return Mended{.bytes = std::move(bytes), .line = std::move(said), .error = reason};
    };
    const auto cannotWrite = [] {
        return std::string(", but the mended file cannot be written (") + std::strerror(errno) + ")";
    };

    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::is_directory(status)) {
        // A folder holds none of the file's bytes: it goes aside whole before the file is written in its place.
        const std::optional<std::string> kept = moveAside(path);
        if (!kept) {
            return notWritten(path, named + "is a folder and cannot be moved aside (" + std::strerror(errno) +
                                        "); it is left as it is" + ending + ", but nothing is saved");
        }
        const std::string moved = named + "is a folder; it is moved to " + *kept + ending;
        if (!writeFileAtomically(path, content))
            return notWritten(*kept, moved + cannotWrite());
        return {.written = true, .bytes = *kept, .line = moved};
    }

    if (!fs::exists(status)) {
        // What stood there has gone aside already, with a save that could not be written.
        const std::string said = named + "is mended" + ending;
        if (!writeFileAtomically(path, content))
            return notWritten({}, said + cannotWrite());
        return {.written = true, .line = said};
    }
    const bool empty = fs::is_regular_file(status) && fs::file_size(path, error) == 0 && !error;
    std::string temporary;
    if (!writeTemporary(path, content, temporary)) {
        if (empty)
            return notWritten({}, named + "is empty" + ending + cannotWrite());
        return notWritten(path, named + "is damaged" + ending + cannotWrite() + ", so its bytes stay under its name");
    }
    const auto dropTemporary = [&] {
        const int reason = errno;
        ::unlink(temporary.c_str());
        errno = reason;
    };
    // The bytes are kept before the mended file takes their name, so that they are never only in a file that goes.
    std::string kept;
    if (!empty) {
        std::optional<std::string> copy = keepBytes(path);
        if (!copy) {
            dropTemporary();
            return notWritten(path, named + "is damaged" + ending + ", but its bytes cannot be kept aside (" +
                                        std::strerror(errno) + "), so they stay under its name and nothing is saved");
        }
        kept = std::move(*copy);
    }
    const std::string said =
        empty ? named + "is empty" + ending : named + "is damaged; its bytes are kept in " + kept + ending;
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        dropTemporary();
        return notWritten(empty ? std::string() : kept, said + cannotWrite());
    }
    return {.written = true, .bytes = kept, .line = said};
}

FileBytes readFileBytes(const std::string& path)
{
    // A pipe in the file's place reads as empty, rather than waiting for a writer.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return {.error = errno};
    FileBytes file;
    char block[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(descriptor, block, sizeof block);
        if (count > 0) {
            file.bytes.append(block, size_t(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            file = {.error = errno};
            break;
        }
    }
    ::close(descriptor);
    return file;
}

namespace {

/// The files whose saves may be tried again. They live as long as the services that own them, which may outlast any
/// static, so these are never destroyed.
std::mutex& savedFilesMutex()
{
    static auto* const mutex = new std::mutex;
    return *mutex;
}

std::vector<SavedFile*>& savedFiles()
{
    static auto* const files = new std::vector<SavedFile*>;
    return *files;
}

} // namespace

SavedFile::SavedFile(std::string path, std::string what) : m_path(std::move(path)), m_what(std::move(what))
{
    const std::lock_guard lock(savedFilesMutex());
    savedFiles().push_back(this);
}

SavedFile::~SavedFile()
{
    const std::lock_guard lock(savedFilesMutex());
    std::erase(savedFiles(), this);
}

void SavedFile::setSound()
{
    const std::lock_guard lock(m_mutex);
    m_state = State::Sound;
}

void SavedFile::setDamaged(std::string outcome)
{
    const std::lock_guard lock(m_mutex);
    m_state = State::Damaged;
    m_outcome = std::move(outcome);
}

void SavedFile::moveAside(std::string_view outcome)
{
    const std::lock_guard lock(m_mutex);
    m_state = keepDamagedFile(m_path, "The " + m_what, outcome) ? State::Sound : State::Refused;
}

FileBytes SavedFile::read(std::string_view unreadable)
{
    FileBytes file = readFileBytes(m_path);
    if (file.error == 0 || file.error == ENOENT || file.error == EISDIR)
        setSound();
    else
        setUnreadable(file.error, unreadable);
    return file;
}

void SavedFile::setUnreadable(int error, std::string_view outcome)
{
    const std::lock_guard lock(m_mutex);
    if (m_state != State::Refused || m_failure != error) {
        logWarning("The " + m_what + " " + m_path + " cannot be read (" + std::strerror(error) +
                   "); nothing is saved over it" + (outcome.empty() ? "" : ", ") + std::string(outcome));
    }
    m_state = State::Refused;
    m_failure = error;
    m_unsaved.reset();
}

bool SavedFile::save(std::string_view content)
{
    bool written = false;
    {
        const std::lock_guard lock(m_mutex);
        written = write(content);
        m_unsaved = written || m_state == State::Refused ? std::nullopt : std::optional<std::string>(content);
    }
    if (written)
        retryFailedSaves(this);
    return written;
}

bool SavedFile::retry()
{
    const std::lock_guard lock(m_mutex);
    if (m_unsaved && write(*m_unsaved))
        m_unsaved.reset();
    return !m_unsaved;
}

void SavedFile::retryFailedSaves()
{
    retryFailedSaves(nullptr);
}

void SavedFile::retryFailedSaves(const SavedFile* except)
{
    const std::lock_guard lock(savedFilesMutex());
    for (SavedFile* file : savedFiles()) {
        if (file != except)
            file->retry();
    }
}

bool SavedFile::write(std::string_view content)
{
    switch (m_state) {
    case State::Refused:
        return false;
    case State::Damaged: {
        const Mended mended = mendDamagedFile(m_path, "The " + m_what, m_outcome, content);
        if (mended.written || mended.error != m_failure)
            logWarning(mended.line);
        m_state = mended.written ? State::Sound : State::Damaged;
        m_failure = mended.error;
        return mended.written;
    }
    case State::Sound:
        break;
    }
    if (writeFileAtomically(m_path, content)) {
        m_failure = 0;
        return true;
    }
    if (errno != m_failure)
        logWarning("Cannot save the " + m_what + " " + m_path + " (" + std::strerror(errno) + ")");
    m_failure = errno;
    return false;
}

} // namespace engine

#include "engine/Files.h"

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <stdio.h>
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

} // namespace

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
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    std::string temporary = path + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    bool saved = writeAll(descriptor, content) && ::fsync(descriptor) == 0;
    saved = ::close(descriptor) == 0 && saved && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!saved)
        ::unlink(temporary.c_str());
    return saved;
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
    const char* const moved =
        fs::is_directory(status) ? " is a folder; it is moved to " : " is damaged; its bytes are kept in ";
    constexpr int kMostNames = 100;
    for (int count = 1; count <= kMostNames; ++count) {
        const std::string kept = damagedName(path, count);
        if (moveToFreeName(path, kept)) {
            logWarning(named + moved + kept + "; " + std::string(outcome));
            return true;
        }
        if (errno != EEXIST && errno != ENOTEMPTY)
            break;
    }
    logWarning(named + " is damaged and cannot be moved aside (" + std::strerror(errno) +
               "); it is left as it is, and nothing is saved over it");
    return false;
}

} // namespace engine

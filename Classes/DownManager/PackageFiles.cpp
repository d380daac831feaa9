#include "DownManager/PackageFiles.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <map>
#include <sstream>

namespace fs = std::filesystem;
using engine::format;

namespace {

/// The head line ends in the number of the lines that follow, so that a list cut short is seen as such.
constexpr std::string_view kHead = "unpacked files: ";
/// How many damaged files a log line names.
constexpr size_t kNamedDamage = 3;

fs::path listPath(const fs::path& unpackedInto, const std::string& folder)
{
    return unpackedInto / folder / kPackageListName;
}

std::optional<uint64_t> number(std::string_view text)
{
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<std::vector<UnpackedFile>> readList(std::string_view content)
{
    std::string_view rest(content);
    const auto nextLine = [&rest]() -> std::optional<std::string_view> {
        const size_t end = rest.find('\n');
        if (end == rest.npos)
            return std::nullopt;
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        return line;
    };
    const auto head = nextLine();
    const auto count = head && head->starts_with(kHead) ? number(head->substr(kHead.size())) : std::nullopt;
    if (!count)
        return std::nullopt;
    std::vector<UnpackedFile> files;
    files.reserve(*count);
    while (const auto line = nextLine()) {
        const size_t space = line->find(' ');
        const auto size = number(line->substr(0, space));
        if (space == line->npos || !size || !isContainedPath(line->substr(space + 1)))
            return std::nullopt;
        files.push_back({std::string(line->substr(space + 1)), *size});
    }
    return rest.empty() && files.size() == *count ? std::optional(std::move(files)) : std::nullopt;
}

/// What unpacking puts at a path.
enum class Wanted { Folder, File };

/// What stands at a path, for a log line.
const char* kindOf(const fs::file_status& status)
{
    if (fs::is_directory(status))
        return "a folder";
    return fs::is_regular_file(status) ? "a file" : "a special file";
}

std::string describe(const std::vector<std::string>& damage)
{
    std::string text;
    for (size_t index = 0; index < std::min(damage.size(), kNamedDamage); ++index)
        text += (index > 0 ? ", " : "") + damage[index];
    if (damage.size() > kNamedDamage)
        text += format(" and %zu more", damage.size() - kNamedDamage);
    return text;
}

} // namespace

std::string archiveNameOf(const std::string& url)
{
    return url.substr(url.rfind('/') + 1);
}

std::string packageFolderOf(const std::string& url)
{
    return fs::path(archiveNameOf(url)).stem().string();
}

bool writePackageList(const fs::path& unpackedInto, const std::string& folder, const std::vector<UnpackedFile>& files)
{
    std::ostringstream list;
    size_t listed = 0;
    for (const UnpackedFile& file : files) {
        // A name that would break its line cannot be checked.
        if (file.name.find('\n') == file.name.npos) {
            list << file.size << ' ' << file.name << '\n';
            ++listed;
        }
    }
    return engine::writeFileAtomically(listPath(unpackedInto, folder),
                                       format("%s%zu\n", kHead.data(), listed) + std::move(list).str());
}

void removePackageList(const fs::path& unpackedInto, const std::string& folder)
{
    std::error_code ignored;
    fs::remove(listPath(unpackedInto, folder), ignored);
}

bool hasPackageList(const fs::path& unpackedInto, const std::string& folder)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(listPath(unpackedInto, folder), ignored));
}

std::optional<std::string> findPackageDamage(const fs::path& unpackedInto, const std::string& folder)
{
    std::error_code error;
    const fs::file_status status = fs::status(unpackedInto / folder, error);
    if (!fs::is_directory(status)) {
        if (fs::exists(status))
            return format("its folder %s is %s", folder.c_str(), kindOf(status));
        return format("its folder %s is gone", folder.c_str());
    }
    const engine::FileBytes list = engine::readFileBytes(listPath(unpackedInto, folder).string());
    const std::string listName = folder + '/' + kPackageListName;
    if (list.error == ENOENT) {
        if (fs::is_empty(unpackedInto / folder, error))
            return format("its folder %s is empty", folder.c_str());
        return std::nullopt;
    }
    // A list that cannot be read says nothing of its bytes.
    if (list.error == EISDIR)
        return format("its list of files %s is a folder", listName.c_str());
    if (list.error != 0)
        return format("its list of files %s cannot be read (%s)", listName.c_str(), std::strerror(list.error));
    const auto files = readList(list.bytes);
    if (!files)
        return format("its list of files %s is damaged", listName.c_str());

    std::vector<std::string> damage;
    // Names relative to the open folder spare the look-up of its own path for each file.
    const int top = ::open(unpackedInto.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const UnpackedFile& file : *files) {
        struct stat status {};
        if (::fstatat(top, file.name.c_str(), &status, 0) != 0 || !S_ISREG(status.st_mode))
            damage.push_back(file.name + " is gone");
        else if (uint64_t(status.st_size) != file.size)
            damage.push_back(format("%s has %lld of %llu bytes", file.name.c_str(), (long long)status.st_size,
                                    (unsigned long long)file.size));
    }
    if (top >= 0)
        ::close(top);
    if (damage.empty())
        return std::nullopt;
    return describe(damage);
}

bool clearPackageWay(const fs::path& archive, const fs::path& unpackedInto, const std::string& folder,
                     WriteFailure& failure)
{
    const auto entries = archiveEntryNames(archive);
    if (!entries)
        return true;
    const std::string list = folder + '/' + kPackageListName;
    // Ordered by name, a folder comes before what it holds, so that a link is met before the way through it.
    std::map<std::string, Wanted> wanted{{folder, Wanted::Folder}, {list, Wanted::File}};
    for (const std::string& entry : *entries) {
        const bool isFolder = entry.ends_with('/');
        const std::string name = isFolder ? entry.substr(0, entry.size() - 1) : entry;
        for (size_t slash = name.find('/'); slash != name.npos; slash = name.find('/', slash + 1))
            wanted[name.substr(0, slash)] = Wanted::Folder;
        // A name that the archive has as a file and as a folder fails the unpacking either way.
        wanted.try_emplace(name, isFolder ? Wanted::Folder : Wanted::File);
    }

    struct Blocker {
        fs::path path;
        fs::file_status status;
        const char* place;
    };
    std::vector<Blocker> blockers;
    for (const auto& [name, want] : wanted) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(unpackedInto / name, error);
        // What is below a link is not looked at, nor moved: it may be anywhere.
        if (fs::is_symlink(status))
            return true;
        const bool fits = want == Wanted::Folder ? fs::is_directory(status) : fs::is_regular_file(status);
        if (!fs::exists(status) || fits)
            continue;
        const char* place = name == folder           ? "the package's folder"
                            : name == list           ? "the package's list of files"
                            : want == Wanted::Folder ? "a folder of the package"
                                                     : "a file of the package";
        blockers.push_back({unpackedInto / name, status, place});
    }

    for (const Blocker& blocker : blockers) {
        const std::string what =
            format("%s is %s where %s should be", blocker.path.c_str(), kindOf(blocker.status), blocker.place);
        const std::optional<std::string> kept = engine::moveAside(blocker.path);
        if (!kept) {
            const int error = errno != 0 ? errno : EIO;
            engine::logWarning(format("%s, and it cannot be moved aside (%s)", what.c_str(), std::strerror(error)));
            failure = {blocker.path, error};
            return false;
        }
        engine::logWarning(format("%s; it is moved to %s", what.c_str(), kept->c_str()));
    }
    return true;
}

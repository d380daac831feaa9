/*
 * Keeps a table from file to package and key, loaded from a text file and written back by save.
 * The constructor takes the folder's lock before it reads, so it sees what the previous run saved.
 * isCurrent, record and removeFiles work on the table in memory, and without a call to save their
 * changes to it are lost.
 */
#include "output/Manifest.h"

#include <sys/file.h>

#include <fstream>

namespace art {
namespace {

constexpr const char* kManifestName = "art-manifest.txt";
constexpr const char* kLockName = "art-manifest.lock";

} // namespace

Manifest::Manifest(fs::path build) : m_build(std::move(build))
{
    fs::create_directories(m_build);
    // The lock lasts as long as this file is open, which is until the Manifest is destroyed.
    m_lock.reset(std::fopen((m_build / kLockName).c_str(), "w"));
    if (!m_lock || flock(fileno(m_lock.get()), LOCK_EX) != 0)
        throw std::runtime_error("cannot lock " + m_build.string());

    std::ifstream in(m_build / kManifestName);
    Entry entry;
    std::string file;
    // Each line holds package, key and file, parted by tabs. Reading stops at the first incomplete
    // line.
    while (std::getline(in, entry.package, '\t') && std::getline(in, entry.key, '\t') && std::getline(in, file))
        m_entries[file] = entry;
}

bool Manifest::isCurrent(const std::string& file, const std::string& key) const
{
    const auto entry = m_entries.find(file);
    return entry != m_entries.end() && entry->second.key == key && fs::exists(m_build / file);
}

void Manifest::record(const std::vector<std::string>& files, const std::string& package, const std::string& key)
{
    for (const std::string& file : files)
        m_entries[file] = {package, key};
}

void Manifest::removeFiles(const std::string& package, const std::function<bool(const std::string&)>& isStale)
{
    std::erase_if(m_entries, [&](const auto& item) {
        const auto& [file, entry] = item;
        if ((!package.empty() && entry.package != package) || !isStale(file))
            return false;
        std::error_code notEmpty;
        // Removes the file first, then climbs through its folders until one is not empty. For
        // "a/b/c.png" that is the file and then "a/b"; the topmost folder "a" stays. A file that
        // is already gone is no error, so the climb goes on.
        for (fs::path path = file; path.has_parent_path() && !notEmpty; path = path.parent_path())
            fs::remove(m_build / path, notEmpty);
        return true;
    });
}

void Manifest::save() const
{
    std::string text;
    for (const auto& [file, entry] : m_entries)
        text += entry.package + '\t' + entry.key + '\t' + file + '\n';
    writeFile(m_build / kManifestName, text);
}

} // namespace art

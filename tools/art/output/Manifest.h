#pragma once

#include "output/Files.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace art {

/// Remembers which files of a build folder the tool has made, for which package and under which key.
/// While it lives, other runs of the tool on that folder wait.
class Manifest {
public:
    explicit Manifest(fs::path build);

    bool isCurrent(const std::string& file, const std::string& key) const;
    void record(const std::vector<std::string>& files, const std::string& package, const std::string& key);

    /// Deletes the stale files of a package (of all, if none is named) and the folders that this leaves empty.
    void removeFiles(const std::string& package, const std::function<bool(const std::string&)>& isStale);

    void save() const;

private:
    struct Entry {
        std::string package;
        std::string key;
    };

    fs::path m_build;
    std::unique_ptr<FILE, int (*)(FILE*)> m_lock{nullptr, std::fclose};
    std::map<std::string, Entry> m_entries;
};

} // namespace art

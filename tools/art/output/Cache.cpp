/*
 * Looks for an output's files on disk before drawing them. The constructor hashes the running
 * program and settles the folder. fetch then reads each part, falls back to produce when one is
 * missing, and stores the new parts for later builds.
 */
#include "output/Cache.h"

#include "output/Formats.h"

#include <algorithm>
#include <cstdlib>

namespace art {
namespace {

fs::path cacheFolder()
{
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return fs::path(cache) / "gamehall-art";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".cache/gamehall-art";
    return {};
}

} // namespace

Cache::Cache() : m_program(digest(readFile("/proc/self/exe"))), m_folder(cacheFolder()) {}

std::string Cache::keyOf(const Output& output) const
{
    return digest(m_program + describe(output));
}

std::vector<std::string> Cache::fetch(const Output& output) const
{
    if (m_folder.empty())
        return produce(output);
    // The program's hash names a subfolder, so a rebuilt tool starts afresh instead of reading
    // what older drawing code made.
    const std::string stem = m_folder / m_program / keyOf(output);
    const auto entry = [&](size_t index) { return stem + "." + std::to_string(index); };
    std::vector<std::string> files(fileNames(output).size());
    try {
        for (size_t index = 0; index < files.size(); ++index)
            files[index] = readFile(entry(index));
    } catch (const std::runtime_error&) {
        // Not kept yet.
    }
    // If part .0 is kept but .1 is missing, the second string stays empty and both are drawn
    // again. An empty kept file counts as missing too.
    if (std::ranges::none_of(files, &std::string::empty))
        return files;

    files = produce(output);
    try {
        for (size_t index = 0; index < files.size(); ++index)
            writeFile(entry(index), files[index]);
    } catch (const std::runtime_error&) {
        // A cache that cannot be written only costs time.
    }
    return files;
}

} // namespace art

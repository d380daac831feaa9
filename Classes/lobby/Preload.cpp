/*
 * Fills the shared texture, frame and animation caches, testing that a file exists before asking a
 * cache to load it.
 */
#include "lobby/Preload.h"

#include "engine/Caches.h"
#include "engine/Files.h"
#include "engine/Text.h"

using namespace engine;

namespace lobby {

void addGameFolder(const std::string& folder)
{
    files().addSearchPath(files().writablePath() + folder, true);
}

bool preloadTexture(const std::string& file)
{
    return files().exists(file) && textures().load(file);
}

bool preloadSheet(const std::string& plist)
{
    return files().exists(plist) && frames().addSheet(plist);
}

void preloadAnimation(const std::string& key, const char* pattern, float delayPerFrame)
{
    int count = 0;
    // Counting stops at the first gap: with pictures 0, 1, 2 and 4, count ends at 3 and the
    // animation runs from 0 to 2. Frames from a sheet count only once that sheet is loaded.
    while (frames().find(format(pattern, count)) || files().exists(format(pattern, count)))
        ++count;
    if (count > 0)
        animations().add(key, numberedAnimation(pattern, 0, count - 1, delayPerFrame));
}

} // namespace lobby

#pragma once

#include <string>

/// Loading a game's pictures ahead of its table. A file that is missing is skipped: the table reports it when it needs
/// it, and the lobby still opens.
namespace lobby {

/// Puts a folder of the writable path at the front of the search paths.
void addGameFolder(const std::string& folder);
bool preloadTexture(const std::string& file);
bool preloadSheet(const std::string& plist);
/// Caches the animation of the frames that the pattern numbers from 0 on, as far as there are any.
void preloadAnimation(const std::string& key, const char* pattern, float delayPerFrame);

} // namespace lobby

#pragma once

#include <string>

namespace support {

/// Everything that the running scene shows, a node a line: name, place, size, colour, text, picture and whether it
/// takes touches. With no game time between them, two snapshots differ only if something changed the screen.
std::string snapshotScene();

} // namespace support

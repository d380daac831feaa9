#pragma once

#include "engine/Image.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whether a player can read what the running screen shows.

namespace support {

/// Something that a screen places wrongly on purpose: two things over each other, or with `second` empty, one that
/// leaves its frame or the screen. Each is a path of names, as `matchesPath` takes them, a text that the thing shows,
/// or
/// "*" for anything.
struct LookAllowance {
    std::string_view first;
    std::string_view second;
};

/// The shown texts, digit strips and buttons that overlap another of them, that run off the screen or out of the
/// picture that holds them, and the digit strips that hardly stand out from what is behind them. One line each, with
/// names and rectangles. A text that lies wholly on a button without a caption is that button's caption.
/// What lies under an opaque picture is out of sight only where none of it shows through: the screen is drawn once more
/// without it to tell. `shot` is a picture of the screen as it is now.
std::vector<std::string> lookFaults(const engine::Image& shot, std::span<const LookAllowance> allowed = {});

/// Fails the running test on each fault of the screen as it is now, naming the moment.
void expectReadable(const std::string& moment, std::span<const LookAllowance> allowed = {});

} // namespace support

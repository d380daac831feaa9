#pragma once

#include <optional>
#include <string>
#include <string_view>

// Secrets at rest are encrypted under a key of this installation, which is made on first use and lies in the writable
// path, readable by its owner only.

/// The encrypted form, as printable text. Nothing when no key can be stored.
std::optional<std::string> sealSecret(std::string_view secret);

/// Nothing when the text was altered or sealed by another installation.
std::optional<std::string> openSecret(std::string_view sealed);

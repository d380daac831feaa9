#pragma once

#include "DownManager/ZipExtractor.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The list of the files that unpacking a package wrote, kept in the package's folder, and the check of a package
/// against it. A package that was unpacked before these lists were kept has none.

/// The list's name in the package's folder.
inline constexpr char kPackageListName[] = ".unpacked-files";

/// The file that a package's archive is downloaded to: the URL's last part.
std::string archiveNameOf(const std::string& url);
/// The folder below the writable path that a package unpacks into: the name of its archive without the extension.
std::string packageFolderOf(const std::string& url);

/// Keeps the list in the package's folder, or fails with errno set. A list of an earlier version is removed before the
/// new version unpacks.
bool writePackageList(const std::filesystem::path& unpackedInto, const std::string& folder,
                      const std::vector<UnpackedFile>& files);
void removePackageList(const std::filesystem::path& unpackedInto, const std::string& folder);
bool hasPackageList(const std::filesystem::path& unpackedInto, const std::string& folder);

/// What keeps the package from being whole, for a log line; nothing when each listed file is there at its size. Without
/// a list the package counts as whole when its folder holds anything.
std::optional<std::string> findPackageDamage(const std::filesystem::path& unpackedInto, const std::string& folder);

/// Moves aside whatever stands where unpacking the archive puts a folder or a file and is the other kind of thing, and
/// a folder in the list's place, each beside itself under a ".damaged-" name and with a log line: else each opening
/// would download the package and fail to unpack it. Nothing is removed. False, with the failure, when something could
/// not be moved; then nothing may be unpacked. An archive that does not read, or whose way passes a link, moves
/// nothing, as the unpacking refuses it.
bool clearPackageWay(const std::filesystem::path& archive, const std::filesystem::path& unpackedInto,
                     const std::string& folder, WriteFailure& failure);

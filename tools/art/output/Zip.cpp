/*
 * Packs files into an archive by way of a draft that replaces the old archive once complete.
 */
#include "output/Zip.h"

#include <minizip/zip.h>

namespace art {
namespace {

bool addEntry(zipFile zip, const std::string& name, const std::string& bytes)
{
    // A fixed date, 1 January 2000, stands in for the real file times, which would make the bytes
    // differ between builds.
    zip_fileinfo info{};
    info.tmz_date.tm_year = 2000;
    info.tmz_date.tm_mday = 1;
    // PNG and JPEG are already compressed, so they are stored as they are.
    const int method = name.ends_with(".png") || name.ends_with(".jpg") ? 0 : Z_DEFLATED;
    return zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method, Z_BEST_SPEED) ==
               ZIP_OK &&
           zipWriteInFileInZip(zip, bytes.data(), bytes.size()) == ZIP_OK && zipCloseFileInZip(zip) == ZIP_OK;
}

} // namespace

void writeZip(const fs::path& archive, const std::vector<std::string>& names)
{
    fs::create_directories(archive.parent_path());
    const fs::path draft = archive.string() + ".draft";
    zipFile zip = zipOpen(draft.c_str(), APPEND_STATUS_CREATE);
    bool written = zip != nullptr;
    for (const std::string& name : names)
        written = written && addEntry(zip, name, readFile(archive.parent_path() / name));
    // The archive is closed even after a failed entry, to release it. A null handle makes zipClose
    // fail as well, so both cases end in the exception.
    if (zipClose(zip, nullptr) != ZIP_OK || !written)
        throw std::runtime_error("cannot write " + archive.string());
    fs::rename(draft, archive);
}

} // namespace art

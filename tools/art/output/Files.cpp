/*
 * Reads and writes whole files as byte strings and hashes such strings, reporting failed opens and
 * writes as runtime_error.
 */
#include "output/Files.h"

#include <sodium.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>

namespace art {

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(fs::absolute(file).parent_path());
    // The draft lies beside the target so that the rename stays on one file system. The thread id
    // keeps two threads that write the same file off each other's drafts.
    const fs::path draft = file.string() + ".draft" + std::to_string(gettid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so the test must follow it to notice a full disk.
    out.close();
    if (!out) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}

std::string digest(const std::string& bytes)
{
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    std::array<char, hash.size() * 2 + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

} // namespace art

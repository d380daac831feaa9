#pragma once

#include "engine/Files.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The small values that outlast a run, kept in one file that only the user can read. Every change is saved at once
/// and atomically. A key that is missing, or does not read as the asked type, gives the fallback. Any thread may call.
///
/// A file that does not read whole keeps its bytes: the values whose lines read whole are kept, and the file is
/// replaced by them only once its bytes are kept beside it. Until then, on a full disk, the damaged file stays in its
/// place and the next start reads it again. The file holds one `"key": "value"` line for each value, which is what
/// makes that possible. A file that may not be read is not damaged: the store starts empty and saves nothing over it.
class Store {
public:
    /// Uses the file in the writable path.
    Store();
    explicit Store(std::filesystem::path file);

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    std::vector<uint8_t> getBytes(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    void setBytes(const std::string& key, std::span<const uint8_t> value);

    bool has(const std::string& key) const;
    void remove(const std::string& key);

    const std::filesystem::path& file() const { return m_file; }

    /// A value that the store reads back by its owner's rule from a damaged line, and that its owner makes anew when
    /// it cannot be. Its line is written first, so that a file cut short anywhere after that line keeps it; the line
    /// on a damaged file says whether it was read back.
    struct Vital {
        std::string key;
        /// What the line on a damaged file calls it.
        std::string name;
        /// The value from what follows the key's colon on a line that does not read whole; nothing when it is lost.
        std::function<std::optional<std::string>(std::string_view)> readBack;
        /// What the player finds when it is lost: "a channel login makes a new player".
        std::string whenLost;
    };
    /// For the stores made after it: its owner's static initialisation declares it.
    static bool declare(Vital vital);

private:
    void load();
    /// How the line on a file that cannot be read ends.
    static std::string whenUnreadable();
    void save();

    std::filesystem::path m_file;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_values;
    SavedFile m_saving;
};

Store& store();

} // namespace engine

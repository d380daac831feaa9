#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// The small values that outlast a run, kept in one file that only the user can read. Every change is saved at once
/// and atomically. A key that is missing, or does not read as the asked type, gives the fallback. Any thread may call.
///
/// A file that does not read whole is moved aside and never written over; the values whose lines read whole are kept
/// and saved at once. The file holds one `"key": "value"` line for each value, which is what makes that possible.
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

private:
    void load();
    void save() const;

    std::filesystem::path m_file;
    /// Cleared when a damaged file could not be moved aside.
    bool m_saves = true;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_values;
};

Store& store();

} // namespace engine

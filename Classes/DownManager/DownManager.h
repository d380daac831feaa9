#pragma once

#include "DownManager/ZipExtractor.h"
#include "engine/Token.h"

#include <atomic>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class CurlDown;
struct tagGameConfig;

/// What is known of a game's package on this device.
struct DownLoadInfo {
    /// A package that has to be fetched again is recorded as downloading.
    enum class State : uint32_t { None = 0, Downloading = 1, Installed = 2 };

    uint32_t kind = 0;
    State state = State::None;
    /// At most 11 bytes.
    std::string version;

    /// The record that the key-value store holds for a game.
    static std::optional<DownLoadInfo> load(int kind);
    void save() const;
};

/// Downloads and unpacks game packages, one at a time on a thread of its own. Everything public belongs to the engine
/// thread. Progress is posted as qvNd_Download_Update.
class DownManager {
public:
    static DownManager& getInstance();
    DownManager();
    ~DownManager();

    /// Whether nothing has to be downloaded: the package is installed in the newest version and whole. Blocks for the
    /// version service, whose failure means "up to date". A package that is not whole gets a log line.
    bool getDownInfo(int kind);
    /// What keeps an installed package from being whole, for a log line; nothing when it is whole.
    std::optional<std::string> findDamage(int kind) const;
    /// Asks the version service for a game's newest version, and blocks for up to 5 seconds.
    bool getResourceVersion(int kind);
    /// Queues a package unless the same URL is still waiting. A URL without a scheme is relative to the web host.
    bool createTaskforDown(const std::string& url, const std::filesystem::path& folder, int kind);
    /// Records a game as installed in that version.
    void setDownInfo(int kind, const std::string& version);
    /// Records that an installed package has to be fetched again at its game's next opening, because a file of it that
    /// is there at its size does not read.
    void markUnreadable(const std::string& path);
    /// The same for a name that a screen asked for and that is not there, where the package has no list to check its
    /// files against.
    void markMissing(const std::string& name);
    /// Whether the worker is downloading or unpacking. A test waits for it to know how many frames the work took.
    bool isAtWork() const { return m_atWork; }

    /// Why a package did not install, as far as the player is told.
    enum class Failure { Other, DiskFull };

    /// Each is told the game kind, and a failure also why. After `downloadFinished` comes either `unpacked` or
    /// `unpackFailed`.
    engine::Slot<int> downloadFinished;
    engine::Slot<int, Failure> downloadFailed;
    engine::Slot<int> unpacked;
    engine::Slot<int, Failure> unpackFailed;

private:
    struct Task {
        std::shared_ptr<CurlDown> download;
        std::filesystem::path folder;
        int kind = -1;
        std::string version;
    };

    enum class Outcome { Downloaded, DownloadFailed, Unpacked, UnpackFailed };
    struct Report {
        Outcome outcome;
        Failure failure = Failure::Other;
    };

    void update(float seconds);
    void startNextTask();
    void handle(const Report& report, const Task& task);
    void install(const Task& task);
    void removeLeftArchive(int kind) const;
    void markForFetch(const tagGameConfig& game, const std::string& why);

    // The worker's side
    void work(CurlDown& download);
    void unpack(const std::filesystem::path& package);
    void report(Outcome outcome, const WriteFailure& failure = {});

    std::map<int, std::string> m_newestVersions;
    std::deque<Task> m_queue;
    std::optional<Task> m_current;
    float m_restSeconds = 0;
    engine::Token m_update;

    std::mutex m_mutex;
    double m_percent = 0;
    std::deque<Report> m_outcomes;

    std::atomic<bool> m_atWork = false;
    engine::Token m_unreadable;
    engine::Token m_missing;
    std::jthread m_worker;
};

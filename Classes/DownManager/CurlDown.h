#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "DownManager/ZipExtractor.h"

/// One resumable download of a URL into a folder. `download` blocks, and runs the callbacks on its own thread.
class CurlDown {
public:
    enum class Error { NoLength = 1, BadFileName = 2, Stopped = 3, GaveUp = 4, CannotWrite = 5 };

    /// How many attempts in a row may bring nothing new before the download is given up.
    static constexpr int kFruitlessAttempts = 5;

    CurlDown(std::string url, std::filesystem::path folder);
    static std::unique_ptr<CurlDown> create(std::string url, std::filesystem::path folder);

    void setErrorCallFunc(std::function<void(Error)> callback) { m_onError = std::move(callback); }
    void setProgressCallFunc(std::function<void(double percent)> callback) { m_onProgress = std::move(callback); }
    void setSuccessCallFunc(std::function<void(const std::filesystem::path&)> callback)
    {
        m_onSuccess = std::move(callback);
    }
    /// The wait after an attempt that brought nothing new.
    void setRetryPause(std::chrono::milliseconds pause) { m_retryPause = pause; }

    const std::string& url() const { return m_url; }
    /// What could not be written, after a download that ended with `Error::CannotWrite`.
    const WriteFailure& writeFailure() const { return m_writeFailure; }
    /// The file in the folder that the URL's last part names.
    std::filesystem::path localPath() const { return m_folder / fileName(); }

    void download();
    /// Any thread may stop a download. What has arrived stays for the next one.
    void setStopDown();

private:
    enum class Attempt { Complete, Interrupted, Refused, CannotWrite };

    std::string fileName() const;
    int64_t requestLength();
    Attempt attempt();
    bool fetchAll();
    bool receive(int file, std::string_view block);
    int64_t localLength() const;
    bool isStopped() const;
    void pause();

    std::string m_url;
    std::filesystem::path m_folder;
    std::filesystem::path m_path;
    int64_t m_total = -1;
    int64_t m_received = 0;
    WriteFailure m_writeFailure;
    std::chrono::milliseconds m_retryPause{1000};

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;

    std::function<void(Error)> m_onError = [](Error) {};
    std::function<void(double)> m_onProgress = [](double) {};
    std::function<void(const std::filesystem::path&)> m_onSuccess = [](const auto&) {};
};

#include "DownManager/CurlDown.h"

#include "DownManager/PackageFiles.h"
#include "engine/Files.h"
#include "engine/Log.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cinttypes>

namespace fs = std::filesystem;
using engine::format;
using engine::logInfo;

namespace {

constexpr long kAttemptSeconds = 20;
constexpr long kMostRedirects = 10;
constexpr long kRangeNotSatisfiable = 416;

/// One libcurl transfer. It ends early once `stopped` says so.
class Transfer {
public:
    using Sink = std::function<bool(std::string_view)>;

    Transfer(const std::string& url, std::function<bool()> stopped) : m_stopped(std::move(stopped))
    {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_TIMEOUT, kAttemptSeconds);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
        set(CURLOPT_XFERINFODATA, this);
    }

    /// The length that the server announces, or -1.
    int64_t head()
    {
        set(CURLOPT_NOBODY, 1L);
        curl_off_t length = -1;
        if (curl_easy_perform(m_curl.get()) == CURLE_OK)
            curl_easy_getinfo(m_curl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return length;
    }

    CURLcode get(int64_t offset, Sink sink)
    {
        m_sink = std::move(sink);
        set(CURLOPT_RESUME_FROM_LARGE, curl_off_t(offset));
        set(CURLOPT_WRITEFUNCTION, &Transfer::onData);
        set(CURLOPT_WRITEDATA, this);
        return curl_easy_perform(m_curl.get());
    }

    long status() const
    {
        long status = 0;
        curl_easy_getinfo(m_curl.get(), CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

private:
    template <class Value>
    void set(CURLoption option, Value value)
    {
        curl_easy_setopt(m_curl.get(), option, value);
    }

    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return static_cast<Transfer*>(self)->m_stopped();
    }

    static size_t onData(char* data, size_t, size_t size, void* self)
    {
        return static_cast<Transfer*>(self)->m_sink({data, size}) ? size : 0;
    }

    std::unique_ptr<CURL, void (*)(CURL*)> m_curl{curl_easy_init(), curl_easy_cleanup};
    std::function<bool()> m_stopped;
    Sink m_sink;
};

/// Whether asking again cannot help.
bool isFinalRefusal(long status)
{
    constexpr long kRequestTimeout = 408;
    constexpr long kTooManyRequests = 429;
    return status / 100 == 4 && status != kRequestTimeout && status != kTooManyRequests;
}

} // namespace

CurlDown::CurlDown(std::string url, fs::path folder) : m_url(std::move(url)), m_folder(std::move(folder)) {}

std::unique_ptr<CurlDown> CurlDown::create(std::string url, fs::path folder)
{
    return std::make_unique<CurlDown>(std::move(url), std::move(folder));
}

std::string CurlDown::fileName() const
{
    return archiveNameOf(m_url);
}

void CurlDown::download()
{
    const std::string fileName = this->fileName();
    if (!isContainedPath(fileName) || fileName == ".")
        return m_onError(Error::BadFileName);
    m_path = localPath();
    m_writeFailure = {};
    std::error_code ignored;
    if (fs::is_symlink(m_path, ignored))
        return m_onError(Error::BadFileName);

    m_total = requestLength();
    if (m_total <= 0) {
        logInfo("-------------------------------download file fail...");
        return m_onError(Error::NoLength);
    }
    logInfo(format("--------------------------mFileLenth:%f", double(m_total)));
    logInfo(format("mFileName:%s;", fileName.c_str()));
    logInfo(format("mFilePath:%s", m_path.c_str()));

    if (!fetchAll()) {
        if (m_writeFailure) {
            logInfo("download fail: " + m_writeFailure.describe());
            return m_onError(Error::CannotWrite);
        }
        logInfo("download fail");
        return m_onError(isStopped() ? Error::Stopped : Error::GaveUp);
    }
    logInfo("download ok");
    m_onSuccess(m_path);
}

void CurlDown::setStopDown()
{
    const std::lock_guard lock(m_mutex);
    m_stopped = true;
    logInfo("----stop------true------");
    m_wake.notify_all();
}

int64_t CurlDown::requestLength()
{
    return Transfer(m_url, [this] { return isStopped(); }).head();
}

bool CurlDown::fetchAll()
{
    int64_t furthest = 0;
    for (int fruitless = 0;;) {
        const Attempt result = attempt();
        const bool stopped = isStopped();
        logInfo(format("----stop---%s------", stopped ? "true" : "false"));
        if (stopped)
            logInfo("----stop---------");
        if (stopped || result != Attempt::Interrupted)
            return result == Attempt::Complete;

        if (m_received > furthest) {
            furthest = m_received;
            fruitless = 0;
        } else if (++fruitless == kFruitlessAttempts) {
            return false;
        } else {
            pause();
        }
    }
}

CurlDown::Attempt CurlDown::attempt()
{
    std::error_code ignored;
    if (localLength() > m_total)
        fs::remove(m_path, ignored);
    const int64_t offset = m_received = localLength();
    logInfo(format("filePath:%s；leng:%" PRId64, m_path.c_str(), offset));
    if (offset == m_total) {
        m_onProgress(100);
        return Attempt::Complete;
    }

    const int file = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0) {
        m_writeFailure = {m_path, errno};
        return Attempt::CannotWrite;
    }
    Transfer transfer(m_url, [this] { return isStopped(); });
    const CURLcode code = transfer.get(offset, [&](std::string_view block) { return receive(file, block); });
    if (::close(file) != 0 && !m_writeFailure)
        m_writeFailure = {m_path, errno};
    if (m_writeFailure)
        return Attempt::CannotWrite;

    if (offset > 0 && (code == CURLE_RANGE_ERROR || transfer.status() == kRangeNotSatisfiable)) {
        fs::remove(m_path, ignored);
        return attempt();
    }
    if (code == CURLE_OK && localLength() == m_total)
        return Attempt::Complete;
    return isFinalRefusal(transfer.status()) ? Attempt::Refused : Attempt::Interrupted;
}

bool CurlDown::receive(int file, std::string_view block)
{
    if (std::ssize(block) > m_total - m_received)
        return false;
    if (!engine::writeAll(file, block)) {
        m_writeFailure = {m_path, errno};
        return false;
    }
    m_received += std::ssize(block);
    m_onProgress(double(m_received) / double(m_total) * 100);
    return true;
}

int64_t CurlDown::localLength() const
{
    std::error_code error;
    const auto length = fs::file_size(m_path, error);
    return error ? 0 : int64_t(length);
}

bool CurlDown::isStopped() const
{
    const std::lock_guard lock(m_mutex);
    return m_stopped;
}

void CurlDown::pause()
{
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, m_retryPause, [this] { return m_stopped; });
}

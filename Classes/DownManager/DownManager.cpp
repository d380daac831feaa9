#include "DownManager/DownManager.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "DownManager/CurlDown.h"
#include "DownManager/VersionService.h"
#include "DownManager/ZipExtractor.h"
#include "core/GameEvents.h"
#include "core/Wire.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"
#include "engine/Store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr float kRestSeconds = 5;

// The stored record: kind, state and the zero-padded version text.
constexpr size_t kStateOffset = 4;
constexpr size_t kVersionOffset = 8;
constexpr size_t kLongestVersion = 11;
constexpr size_t kRecordSize = 20;

std::string storeKey(int kind)
{
    return format("GAME_%d", kind);
}

/// What the record keeps of a version text.
std::string storedForm(const std::string& version)
{
    return version.substr(0, std::min(version.find('\0'), kLongestVersion));
}

std::string absoluteUrl(const std::string& url)
{
    if (url.find("://") != url.npos)
        return url;
    return HallDataMgr::getInstance().webBaseUrl + (url.starts_with('/') ? "" : "/") + url;
}

} // namespace

std::optional<DownLoadInfo> DownLoadInfo::load(int kind)
{
    const std::vector<uint8_t> record = store().getBytes(storeKey(kind));
    if (record.size() != kRecordSize)
        return std::nullopt;
    wire::Reader in(record);
    return DownLoadInfo{in.u32(0), State(in.u32(kStateOffset)),
                        storedForm({record.begin() + kVersionOffset, record.end()})};
}

void DownLoadInfo::save() const
{
    const wire::Writer head = wire::Writer(kRecordSize).u32(0, kind).u32(kStateOffset, uint32_t(state));
    std::vector<uint8_t> record(head.bytes().begin(), head.bytes().end());
    std::ranges::copy(storedForm(version), record.begin() + kVersionOffset);
    store().setBytes(storeKey(int(kind)), record);
}

DownManager& DownManager::getInstance()
{
    return service<DownManager>();
}

DownManager::DownManager() : m_update(scheduler().everyFrame([this] { update(kFrameSeconds); })) {}

DownManager::~DownManager()
{
    if (m_current)
        m_current->download->setStopDown();
}

bool DownManager::getDownInfo(int kind)
{
    if (!getResourceVersion(kind)) {
        HallDataMgr::getInstance().closePopLayer();
        return true;
    }
    const auto installed = DownLoadInfo::load(kind);
    return installed && installed->version == storedForm(m_newestVersions[kind]);
}

bool DownManager::getResourceVersion(int kind)
{
    const auto version = requestPackageVersion(kind);
    if (version)
        HallDataMgr::getInstance().packageVersion = m_newestVersions[kind] = *version;
    return version.has_value();
}

bool DownManager::createTaskforDown(const std::string& url, const fs::path& folder, int kind)
{
    const std::string address = absoluteUrl(url);
    if (std::ranges::any_of(m_queue, [&](const Task& task) { return task.download->url() == address; })) {
        logInfo("资源已存在于队列中");
        return false;
    }
    m_queue.push_back({CurlDown::create(address, folder), folder, kind, m_newestVersions[kind]});
    return true;
}

void DownManager::setDownInfo(int kind, const std::string& version)
{
    DownLoadInfo{uint32_t(kind), DownLoadInfo::State::Installed, version}.save();
}

void DownManager::update(float seconds)
{
    if (!m_current) {
        m_restSeconds = std::max(0.0f, m_restSeconds - seconds);
        if (m_restSeconds == 0 && !m_queue.empty())
            startNextTask();
        return;
    }

    std::unique_lock lock(m_mutex);
    const double percent = m_percent;
    std::optional<Outcome> outcome;
    if (!m_outcomes.empty()) {
        outcome = m_outcomes.front();
        m_outcomes.pop_front();
    }
    lock.unlock();

    if (outcome)
        handle(*outcome, Task(*m_current));
    else if (percent > 0 && percent < 100)
        events().post(qvNd_Download_Update, {m_current->kind, percent});
}

void DownManager::startNextTask()
{
    const Task task = m_current.emplace(std::move(m_queue.front()));
    m_queue.pop_front();
    m_percent = 0;
    files().addSearchPath(task.folder.string(), true);
    try {
        m_atWork = true;
        m_worker = std::jthread([this, download = task.download] {
            work(*download);
            m_atWork = false;
        });
    } catch (const std::system_error&) {
        m_atWork = false;
        logWarning("线程创建失败");
        report(Outcome::DownloadFailed);
    }
}

void DownManager::handle(Outcome outcome, const Task& task)
{
    if (outcome != Outcome::Downloaded) {
        m_worker = {};
        m_current.reset();
        m_restSeconds = kRestSeconds;
    }
    switch (outcome) {
    case Outcome::Downloaded:
        events().post(qvNd_Download_Update, {task.kind, 100});
        downloadFinished(task.kind);
        break;
    case Outcome::DownloadFailed:
        logWarning("当前资源下载失败");
        downloadFailed(task.kind);
        break;
    case Outcome::Unpacked:
        setDownInfo(task.kind, task.version);
        unpacked(task.kind);
        break;
    case Outcome::UnpackFailed:
        unpackFailed(task.kind);
        break;
    }
}

void DownManager::work(CurlDown& download)
{
    download.setErrorCallFunc([this](CurlDown::Error) { report(Outcome::DownloadFailed); });
    download.setProgressCallFunc([this](double percent) {
        const std::lock_guard lock(m_mutex);
        m_percent = percent;
    });
    download.setSuccessCallFunc([this](const fs::path& package) { unpack(package); });
    download.download();
}

void DownManager::unpack(const fs::path& package)
{
    logInfo("下载完成");
    report(Outcome::Downloaded);
    const bool extracted = extractZip(package, package.parent_path());
    logInfo(extracted ? "解压成功" : "解压失败");
    std::error_code ignored;
    const bool removed = fs::remove(package, ignored);
    logInfo(format("删除%s%s", extracted ? "zip" : "文件", removed ? "成功" : "失败"));
    report(extracted ? Outcome::Unpacked : Outcome::UnpackFailed);
}

void DownManager::report(Outcome outcome)
{
    const std::lock_guard lock(m_mutex);
    m_outcomes.push_back(outcome);
}

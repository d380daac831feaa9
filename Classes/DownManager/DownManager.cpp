#include "DownManager/DownManager.h"

#include "DataMgrSrc/GameConfigMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "DownManager/CurlDown.h"
#include "DownManager/PackageFiles.h"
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

/// Whether a look-up of the name went through the package's folder under the writable path: the name starts in it,
/// or a search path lies in it. The name of a file that the package never had may pass too; the package is then
/// fetched once more, and has its list afterwards.
bool isLookedUpIn(const std::string& folder, const std::string& name)
{
    const std::string inWritable = files().writablePath() + folder + '/';
    if (name.starts_with('/'))
        return name.starts_with(inWritable);
    const auto inFolder = [&](const std::string& path) {
        return path.starts_with(inWritable) || path.starts_with(folder + '/');
    };
    return inFolder(name) || std::ranges::any_of(files().searchPaths(), inFolder);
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

DownManager::DownManager()
    : m_update(scheduler().everyFrame([this] { update(kFrameSeconds); })),
      m_unreadable(files().unreadable.connect([this](const std::string& path) { markUnreadable(path); })),
      m_missing(files().missing.connect([this](const std::string& name) { markMissing(name); }))
{
}

DownManager::~DownManager()
{
    if (m_current)
        m_current->download->setStopDown();
}

bool DownManager::getDownInfo(int kind)
{
    const bool answered = getResourceVersion(kind);
    if (!answered)
        HallDataMgr::getInstance().closePopLayer();
    const auto installed = DownLoadInfo::load(kind);
    if (!installed)
        return !answered;
    if (answered && installed->version != storedForm(m_newestVersions[kind]))
        return false;
    if (const auto damage = findDamage(kind)) {
        const tagGameConfig* game = GameConfigMgr::getInstance().getGameConfigByKind(kind);
        logWarning(format("The package of %s (game %d) is not whole, so it is fetched again: %s",
                          game ? game->name.c_str() : "?", kind, damage->c_str()));
        return false;
    }
    // Without the version service's answer, an archive may be the start of the next version.
    if (answered)
        removeLeftArchive(kind);
    return true;
}

/// An end between the install's record and the removal of its archive leaves the archive.
void DownManager::removeLeftArchive(int kind) const
{
    if (const tagGameConfig* game = GameConfigMgr::getInstance().getGameConfigByKind(kind)) {
        std::error_code ignored;
        if (const std::string name = archiveNameOf(game->subpath); isContainedPath(name))
            fs::remove(files().writablePath() + name, ignored);
    }
}

std::optional<std::string> DownManager::findDamage(int kind) const
{
    const auto installed = DownLoadInfo::load(kind);
    const tagGameConfig* game = GameConfigMgr::getInstance().getGameConfigByKind(kind);
    const std::string folder = game ? packageFolderOf(game->subpath) : "";
    if (!installed || folder.empty())
        return std::nullopt;
    if (installed->state != DownLoadInfo::State::Installed)
        return "a file of it was missing or did not read";
    return findPackageDamage(files().writablePath(), folder);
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
    // Without an answer from the version service, a package fetched again keeps the version that it had.
    const auto newest = m_newestVersions.find(kind);
    const auto installed = DownLoadInfo::load(kind);
    const std::string version = newest != m_newestVersions.end() ? newest->second
                                : installed                      ? installed->version
                                                                 : std::string();
    m_queue.push_back({CurlDown::create(address, folder), folder, kind, version});
    return true;
}

void DownManager::setDownInfo(int kind, const std::string& version)
{
    DownLoadInfo{uint32_t(kind), DownLoadInfo::State::Installed, version}.save();
}

void DownManager::markUnreadable(const std::string& path)
{
    const std::string& writable = files().writablePath();
    if (!path.starts_with(writable))
        return;
    const std::string folder = fs::path(path.substr(writable.size())).begin()->string();
    for (const tagGameConfig& game : GameConfigMgr::getInstance().games()) {
        if (packageFolderOf(game.subpath) == folder)
            markForFetch(game, format("%s of the package of %s (game %d) does not read", path.c_str(),
                                      game.name.c_str(), game.kind));
    }
}

void DownManager::markMissing(const std::string& name)
{
    const std::string& writable = files().writablePath();
    for (const tagGameConfig& game : GameConfigMgr::getInstance().games()) {
        const std::string folder = packageFolderOf(game.subpath);
        // A package with its list is checked against it before its game opens.
        if (isContainedPath(folder) && isLookedUpIn(folder, name) && !hasPackageList(writable, folder))
            markForFetch(game, format("%s is missing from the package of %s (game %d), which has no list of its files",
                                      name.c_str(), game.name.c_str(), game.kind));
    }
}

void DownManager::markForFetch(const tagGameConfig& game, const std::string& why)
{
    auto installed = DownLoadInfo::load(game.kind);
    if (!installed || installed->state != DownLoadInfo::State::Installed)
        return;
    installed->state = DownLoadInfo::State::Downloading;
    installed->save();
    logWarning(why + ", so the package is fetched again at the game's next opening");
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
    std::optional<Report> outcome;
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

void DownManager::handle(const Report& report, const Task& task)
{
    if (report.outcome != Outcome::Downloaded) {
        m_worker = {};
        m_current.reset();
        m_restSeconds = kRestSeconds;
    }
    switch (report.outcome) {
    case Outcome::Downloaded:
        events().post(qvNd_Download_Update, {task.kind, 100});
        downloadFinished(task.kind);
        break;
    case Outcome::DownloadFailed:
        logWarning("当前资源下载失败");
        downloadFailed(task.kind, report.failure);
        break;
    case Outcome::Unpacked:
        install(task);
        break;
    case Outcome::UnpackFailed:
        unpackFailed(task.kind, report.failure);
        break;
    }
}

/// The record comes before the archive goes, so that an end between the two costs no download.
void DownManager::install(const Task& task)
{
    setDownInfo(task.kind, task.version);
    std::error_code ignored;
    logInfo(fs::remove(task.download->localPath(), ignored) ? "删除zip成功" : "删除zip失败");
    unpacked(task.kind);
}

void DownManager::work(CurlDown& download)
{
    download.setErrorCallFunc(
        [this, &download](CurlDown::Error) { report(Outcome::DownloadFailed, download.writeFailure()); });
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
    const fs::path into = package.parent_path();
    const std::string folder = packageFolderOf(package.filename().string());
    WriteFailure failure;
    std::optional<std::vector<UnpackedFile>> unpackedFiles;
    if (clearPackageWay(package, into, folder, failure)) {
        // A list of the version before would pass a package that is only partly replaced.
        removePackageList(into, folder);
        unpackedFiles = extractZip(package, into, &failure);
    }
    // Without its list the package would count as one unpacked before the lists were kept, and a name that it never
    // had would send it to be fetched again after each install.
    if (unpackedFiles && !writePackageList(into, folder, *unpackedFiles)) {
        const int error = errno;
        failure = {into / folder / kPackageListName, error != 0 ? error : EIO};
    }
    if (!unpackedFiles || failure) {
        logInfo(failure ? "解压失败: " + failure.describe() : "解压失败");
        std::error_code ignored;
        logInfo(fs::remove(package, ignored) ? "删除文件成功" : "删除文件失败");
        return report(Outcome::UnpackFailed, failure);
    }
    logInfo("解压成功");
    report(Outcome::Unpacked);
}

void DownManager::report(Outcome outcome, const WriteFailure& failure)
{
    const std::lock_guard lock(m_mutex);
    m_outcomes.push_back({outcome, failure.isDiskFull() ? Failure::DiskFull : Failure::Other});
}

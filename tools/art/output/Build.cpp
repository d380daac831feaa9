/*
 * Brings a build folder up to date with a source folder and redoes only what has changed.
 * Build::run() plans copies and recipes as jobs with keys, removes files that no job makes any
 * more, runs the outdated jobs on several threads, and then treats the zip archives the same way,
 * since they pack what those jobs wrote. Faults are collected instead of ending the run at once; a
 * single one keeps the archives from being written and makes the result false.
 */
#include "output/Build.h"

#include "output/Cache.h"
#include "output/Manifest.h"
#include "output/Zip.h"
#include "recipe/Recipe.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

namespace art {
namespace {

constexpr const char* kDownloadableMarker = "DOWNLOADABLE";
const fs::path kBaseFolder = "Resources";
const fs::path kPackagesFolder = "Packages";

/// A step of the build. It is skipped when its files were last made under the same key.
struct Job {
    std::string package;
    std::string key;
    std::vector<std::string> files;
    std::function<void()> run;
};

/// One run over the source folder: finds the jobs, removes what none of them makes, and runs the outdated ones.
class Build {
public:
    Build(fs::path source, fs::path build, std::string onlyPackage)
        : m_source(std::move(source)), m_build(std::move(build)), m_onlyPackage(std::move(onlyPackage)),
          m_manifest(m_build)
    {
    }

    bool run()
    {
        planSources();
        // Planned before the removal, because this also enters the archives in m_origins;
        // otherwise they would be deleted as stale. The keys come from the other jobs' keys, so
        // nothing has to be built yet.
        const std::vector<Job> archives = planArchives();
        // After a fault the plan is incomplete, and files that are still wanted would look stale.
        if (m_faults.empty())
            m_manifest.removeFiles(m_onlyPackage, [&](const std::string& file) { return !m_origins.contains(file); });
        // Also runs after a fault in planning, so that one build reports the faults of the
        // remaining jobs as well.
        runOutdated(m_jobs);
        if (m_faults.empty())
            runOutdated(archives);
        for (const std::string& fault : m_faults)
            std::cerr << fault << '\n';
        return m_faults.empty();
    }

private:
    bool attempt(const std::function<void()>& work)
    {
        try {
            work();
            // Exceptions must not leave a worker thread, as that would end the whole program. The
            // set keeps a repeated message only once.
            return true;
        } catch (const std::exception& fault) {
            const std::scoped_lock lock(m_faultsMutex);
            m_faults.insert(fault.what());
            return false;
        }
    }

    void planSources()
    {
        // Sorted, so that the jobs, and with them the archive keys, do not depend on the order in
        // which the file system lists the files.
        std::set<fs::path> files;
        // An empty package name leaves the path at the whole source folder.
        for (const auto& entry : fs::recursive_directory_iterator(m_source / m_onlyPackage)) {
            if (entry.is_regular_file())
                files.insert(entry.path().lexically_relative(m_source));
        }
        for (const fs::path& file : files) {
            const std::string package = file.has_parent_path() ? file.begin()->string() : "";
            const std::string name = file.filename();
            if (name == kDownloadableMarker)
                m_downloadable.insert(package);
            else if (name.ends_with(".art"))
                attempt([&] { planRecipe(package, file); });
            else if (!name.ends_with(".inc") && !name.starts_with('.') && name != "CMakeLists.txt")
                attempt([&] { planCopy(package, file); });
        }
    }

    /// Reserves the place in the build folder for a file below the source folder.
    std::string claim(const std::string& package, const fs::path& file, const std::string& origin)
    {
        const fs::path normal = file.lexically_normal();
        // Compared after normalising: "../other/a.png" from a recipe in "cards" becomes
        // "other/a.png", whose first part is not "cards".
        if (package.empty() ? *normal.begin() == ".." : *normal.begin() != package)
            throw RecipeError(origin, "'" + file.string() + "' lies outside its package");
        // Asks the disk and not m_downloadable, because files that sort before the marker are
        // claimed before it is seen.
        const bool downloadable = fs::exists(m_source / package / kDownloadableMarker);
        const std::string target = (downloadable ? kPackagesFolder : kBaseFolder) / normal;
        // A second claim leaves the first entry in place, so the message can name who made it.
        if (const auto [first, fresh] = m_origins.emplace(target, origin); !fresh)
            throw RecipeError(origin, "'" + normal.string() + "' is also made by " + first->second);
        return target;
    }

    void planCopy(const std::string& package, const fs::path& file)
    {
        const fs::path source = m_source / file;
        const std::string target = claim(package, file, source);
        const auto copy = [=, this] { writeFile(m_build / target, readFile(source)); };
        // The key depends on the contents alone, so a new time stamp does not cause a copy.
        m_jobs.push_back({package, digest(readFile(source)), {target}, copy});
    }

    void planRecipe(const std::string& package, const fs::path& recipe)
    {
        for (Output& output : readRecipe(m_source / recipe, m_source)) {
            Job job{package, m_cache.keyOf(output)};
            // Joining an absolute path would discard the recipe's folder, so a leading slash is
            // dropped from the name.
            for (const std::string& name : fileNames(output))
                job.files.push_back(
                    claim(package, recipe.parent_path() / fs::path(name).relative_path(), output.where));
            // Moves the output away, so the key and the file names have to be taken before this.
            job.run = [this, files = job.files, output = std::move(output)] {
                const std::vector<std::string> contents = m_cache.fetch(output);
                for (size_t index = 0; index < files.size(); ++index)
                    writeFile(m_build / files[index], contents[index]);
            };
            m_jobs.push_back(std::move(job));
        }
    }

    std::vector<Job> planArchives()
    {
        std::vector<Job> archives;
        for (const std::string& package : m_downloadable) {
            std::vector<std::string> names;
            std::string contents;
            for (const Job& job : m_jobs) {
                if (job.package != package)
                    continue;
                for (const std::string& file : job.files) {
                    names.push_back(fs::path(file).lexically_relative(kPackagesFolder));
                    // With the names in the digest, a file that is added, renamed or dropped makes
                    // the archive outdated too.
                    contents += file + job.key;
                }
            }
            const std::string archive = kPackagesFolder / (package + ".zip");
            m_origins[archive] = package;
            archives.push_back(
                {package, digest(contents), {archive}, [=, this] { writeZip(m_build / archive, names); }});
        }
        return archives;
    }

    void runOutdated(const std::vector<Job>& jobs)
    {
        std::vector<const Job*> outdated;
        for (const Job& job : jobs) {
            // One outdated file is enough to run the whole job again.
            if (!std::ranges::all_of(job.files, [&](const auto& file) { return m_manifest.isCurrent(file, job.key); }))
                outdated.push_back(&job);
        }
        // Saved without keys first, so that an interrupted build trusts none of these files.
        for (const Job* job : outdated)
            m_manifest.record(job->files, job->package, "");
        m_manifest.save();

        std::atomic<size_t> next = 0;
        std::mutex manifestMutex;
        const auto work = [&] {
            // The atomic counter gives each job to one worker; a worker stops when its number is
            // past the end.
            for (size_t index; (index = next++) < outdated.size();) {
                const Job& job = *outdated[index];
                if (attempt(job.run)) {
                    // Only the record is locked, so the jobs themselves run side by side. A failed
                    // job keeps its empty key and is not recorded as done.
                    const std::scoped_lock lock(manifestMutex);
                    m_manifest.record(job.files, job.package, job.key);
                }
            }
        };
        // The number of processors may be reported as 0 when it is unknown.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        std::ranges::generate(workers, [&] { return std::jthread(work); });
        // Destroying a jthread waits for it to finish, so the manifest is saved after the last
        // record.
        workers.clear();
        m_manifest.save();
    }

    fs::path m_source;
    fs::path m_build;
    std::string m_onlyPackage;
    // Constructed from m_build, which therefore has to be declared above it.
    Manifest m_manifest;
    Cache m_cache;
    std::vector<Job> m_jobs;
    std::set<std::string> m_downloadable;
    // Each target path with the source that claimed it; a file missing here counts as stale.
    std::map<std::string, std::string> m_origins;
    std::mutex m_faultsMutex;
    std::set<std::string> m_faults;
};

} // namespace

bool buildResources(const fs::path& source, const fs::path& build, const std::string& onlyPackage)
{
    return Build(source, build, onlyPackage).run();
}

} // namespace art

// What checking a game's package adds to its opening.

#include "DownManager/PackageFiles.h"
#include "bench/Bench.h"
#include "engine/Runtime.h"
#include "tests/support/TempFolder.h"

namespace {

/// The package of the most files: the check looks at each of them.
constexpr char kLargestPackage[] = "shz_res";
constexpr int kChecks = 21;

/// The median of several checks of the package, unpacked as the download unpacks it.
double checkMilliseconds()
{
    const support::TempFolder writable;
    const auto files = extractZip(engine::libraryDirectory() + "Packages/" + kLargestPackage + ".zip", writable.path());
    if (!files || !writePackageList(writable.path(), kLargestPackage, *files))
        throw std::runtime_error("the package did not unpack");
    std::vector<double> milliseconds;
    for (int check = 0; check < kChecks; ++check) {
        milliseconds.push_back(1000 * bench::secondsOf([&] {
                                   if (findPackageDamage(writable.path(), kLargestPackage))
                                       throw std::runtime_error("the package is not whole");
                               }));
    }
    return bench::percentile(milliseconds, 0.5);
}

const bench::Figure kPackageCheck("package_check_ms", checkMilliseconds, {.atMost = 10});

} // namespace

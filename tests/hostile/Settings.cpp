#include "tests/hostile/Settings.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace hostile {

int64_t readSetting(const Setting& setting, const char* text)
{
    if (!text)
        return setting.fallback;
    const char* end = text + std::strlen(text);
    int64_t value = 0;
    const auto [stop, error] = std::from_chars(text, end, value);
    if (end == text || stop != end || error != std::errc() || value < setting.least || value > setting.most)
        throw std::invalid_argument(std::string(setting.name) + " is \"" + text +
                                    "\", which is not a whole number from " + std::to_string(setting.least) + " to " +
                                    std::to_string(setting.most));
    return value;
}

const Settings& settings()
{
    static const Settings read = [] {
        try {
            return Settings{static_cast<uint32_t>(readSetting(kSeed, std::getenv(kSeed.name))),
                            static_cast<int>(readSetting(kPackets, std::getenv(kPackets.name)))};
        } catch (const std::invalid_argument& bad) {
            std::fprintf(stderr, "%s\n", bad.what());
            std::exit(EXIT_FAILURE);
        }
    }();
    return read;
}

namespace {

/// Runs only where some case is to run, so that listing the cases works whatever the settings.
class ReadSettings : public testing::Environment {
public:
    void SetUp() override { settings(); }
};

[[maybe_unused]] testing::Environment* const kReadSettings = testing::AddGlobalTestEnvironment(new ReadSettings);

} // namespace
} // namespace hostile

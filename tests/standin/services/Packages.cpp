// The version service and the download of the games' resource packages.

#include "tests/standin/Operator.h"

#include <fstream>
#include <sstream>

namespace standin {
namespace {

constexpr std::string_view kFolder = "/Packages/";

namespace fs = std::filesystem;

std::optional<fs::path> fileOf(const Operator& servers, const fs::path& name)
{
    const fs::path path = servers.options().packages / name.filename();
    return fs::is_regular_file(path) ? std::optional(path) : std::nullopt;
}

/// A package's version follows its file's time, so that a rebuilt package is downloaded again. The client itself never
/// has a newer version.
WebReply version(const Operator& servers, const WebRequest& request)
{
    const std::string name = packageOf(std::atoi(request.field("ID").c_str())) + ".zip";
    const auto file = request.field("TypeID") == "3" ? fileOf(servers, name) : std::nullopt;
    if (!file)
        return {R"({"Result": false})"};
    const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(*file));
    std::ostringstream reply;
    reply << R"({"Result": true, "Data": {"Version": "1.)"
          << std::chrono::system_clock::to_time_t(written) % 100'000'000 << R"(", "DownloadUrl": "http://)"
          << servers.webHost() << kFolder << name << "\"}}";
    return {reply.str()};
}

WebReply download(const Operator& servers, const WebRequest& request)
{
    const auto file = fileOf(servers, request.path);
    if (!file)
        return {"no such package", "text/plain", 404};
    std::string content(fs::file_size(*file), '\0');
    std::ifstream(*file, std::ios::binary).read(content.data(), std::ssize(content));
    return {std::move(content), "application/zip"};
}

const Service kPackages([](Operator& servers) {
    servers.onWeb("/APPService/RXDownService.ashx", std::bind_front(version, std::cref(servers)));
    servers.onWeb(std::string(kFolder), std::bind_front(download, std::cref(servers)));
});

} // namespace
} // namespace standin

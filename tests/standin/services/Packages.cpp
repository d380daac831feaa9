// The version service and the download of the games' resource packages.

#include "tests/standin/Operator.h"

#include <fstream>
#include <sstream>

namespace standin {
namespace {

constexpr std::string_view kFolder = "/Packages/";

std::optional<std::string> contentOf(const Operator& servers, const std::filesystem::path& name)
{
    const auto path = servers.options().packages / name.filename();
    if (!std::filesystem::is_regular_file(path))
        return std::nullopt;
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

/// A package's version follows its content, so that a rebuilt package is downloaded again. The client itself never
/// has a newer version.
WebReply version(const Operator& servers, const WebRequest& request)
{
    const std::string name = packageOf(std::atoi(request.field("ID").c_str())) + ".zip";
    const auto content = request.field("TypeID") == "3" ? contentOf(servers, name) : std::nullopt;
    if (!content)
        return {R"({"Result": false})"};
    std::ostringstream reply;
    reply << R"({"Result": true, "Data": {"Version": "1.)" << std::hash<std::string>()(*content) % 100'000'000
          << R"(", "DownloadUrl": "http://)" << servers.webHost() << kFolder << name << "\"}}";
    return {reply.str()};
}

WebReply download(const Operator& servers, const WebRequest& request)
{
    if (const auto content = contentOf(servers, request.path))
        return {*content, "application/zip"};
    return {"no such package", "text/plain", 404};
}

const Service kPackages([](Operator& servers) {
    servers.onWeb("/APPService/RXDownService.ashx", std::bind_front(version, std::cref(servers)));
    servers.onWeb(std::string(kFolder), std::bind_front(download, std::cref(servers)));
});

} // namespace
} // namespace standin

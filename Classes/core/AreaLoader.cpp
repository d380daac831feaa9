#include "core/AreaLoader.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"

#include <thread>

namespace {

/// Holds the thread, so that the end of the runtime waits for it.
struct AreaThread {
    std::jthread thread;
};

/// Enters the names under one key, and returns how many there are.
int readNames(const engine::Json& file, const std::string& key, AreaTable& table)
{
    auto& names = table[key];
    if (const engine::Json list = file[key]; list.isArray()) {
        for (const engine::Json& name : list)
            names.emplace(int(names.size()), name.asString());
    }
    return int(names.size());
}

void threadLoadAreaConfig()
{
    AreaTable table = parseAreaTable(engine::files().read("shop_res/area.json").value_or(""));
    engine::scheduler().post(
        [table = std::move(table)]() mutable { HallDataMgr::getInstance().areaTable.merge(table); });
}

} // namespace

AreaTable parseAreaTable(std::string_view json)
{
    const engine::Json file = engine::Json::parse(json);
    AreaTable table;
    const int provinces = readNames(file, "0", table);
    for (int province = 0; province < provinces; ++province) {
        const std::string provinceKey = engine::format("0-%d", province);
        const int cities = readNames(file, provinceKey, table);
        // The last province stands for everywhere else, and has no districts.
        const engine::Json districts = province == provinces - 1 ? engine::Json() : file;
        for (int city = 0; city < cities; ++city)
            readNames(districts, provinceKey + engine::format("-%d", city), table);
    }
    return table;
}

void getAreaConfig()
{
    try {
        engine::service<AreaThread>().thread = std::jthread(threadLoadAreaConfig);
    } catch (const std::system_error&) {
        engine::logWarning("线程创建失败");
    }
}

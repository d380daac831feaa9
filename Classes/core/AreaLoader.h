#pragma once

#include <map>
#include <string>
#include <string_view>

/// Names by index, under "0" for the provinces, "0-i" for a province's cities and "0-i-j" for a city's districts.
using AreaTable = std::map<std::string, std::map<int, std::string>>;

/// The table that the text of an area file describes. A broken text gives no provinces.
AreaTable parseAreaTable(std::string_view json);

/// Starts loading "shop_res/area.json" on a thread of its own. The hall data manager gets the table in a later frame.
void getAreaConfig();

#pragma once

#include <cstdint>

/// A seat's number at its table, as the server counts them.
using Chair = uint16_t;
using TableId = uint16_t;

/// Not seated; in a request, any or all.
constexpr Chair kNoChair = 0xFFFF;
constexpr TableId kNoTable = 0xFFFF;

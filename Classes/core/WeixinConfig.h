#pragma once

#include <cstdint>

/// Hands the WeChat settings and the share texts to the host. `playerNumber` is the id that a share carries.
void weixinConfig(uint32_t playerNumber);

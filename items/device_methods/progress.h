// Which items of 433 to 600: device-wide methods, upload and download menus; transducer parameters 467 to 600 have their own builders (and methods).
#pragma once

#include <cstdint>

constexpr bool DeviceMethodsAndFirstTransducerBuilt(std::int32_t id) { return id >= 433 && id <= 600; }

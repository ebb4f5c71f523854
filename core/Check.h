#pragma once

#include <cstdint>

namespace borewise {

// Result of a data check; callers go on only on Valid. There is no 0.
enum class Check : std::int16_t { Valid = 1, Invalid = 2 };

}  // namespace borewise

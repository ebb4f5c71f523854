/*
 * Looks the key up in a small per-thread ring of solved states and solves only on a miss,
 * returning a reference whose contents a later miss can overwrite.
 */
#include "form/SteamStatesFast.h"

#include <array>
#include <cstddef>

namespace borewise {

const IF97States& IF97StatesAt(bool saturated, double p1, double rho1)
{
    // The newest key replaces the oldest.
    constexpr std::size_t Kept = 4;
    thread_local std::array<IF97States, Kept> kept;
    thread_local std::array<bool, Kept> used{};
    thread_local std::size_t next = 0;
    for (std::size_t i = 0; i < Kept; ++i) {
        const IF97States& e = kept[i];
        // Equality is exact; a saturated hit may carry another call's ρ1.
        if (used[i] && e.saturated == saturated && e.p1 == p1 && (saturated || e.rho1 == rho1))
            return e;
    }
    IF97States& e = kept[next];
    used[next] = true;
    // Hits don't move next, so slots refill 0, 1, 2, 3, 0 even if recently read.
    next = (next + 1) % Kept;
    e.saturated = saturated;
    e.p1 = p1;
    e.rho1 = rho1;
    e.vapour = properties::SaturatedVapour(p1);
    e.steam = saturated ? e.vapour : properties::SteamAtPressureDensity(p1, rho1);
    return e;
}

}  // namespace borewise

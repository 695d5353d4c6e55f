/*
 * Judges a key by its length and characters alone, without looking it up.
 */
#include "engine/analytics/AnalyticsConfig.h"

#include <cstddef>

namespace engine {

bool AnalyticsConfig::IsWellFormedKey(std::string_view key) {
    if (key.size() != 36) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        // Where groups end, counted from zero: 8, 8+1+4 = 13, 18, 23.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

}  // namespace engine

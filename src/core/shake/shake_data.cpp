/*
 * Fills a shake frame with a profile's noise channels and joins two frames into one.
 */
#include "core/shake/shake_data.hpp"

#include "core/utils/collection_utils.hpp"

namespace Morvaine {

REGISTER(ShakeData);

void ShakeResult::SetNoise(const NoiseProfile* profile) {
    // Cleared before the null test, so a shake without a profile doesn't keep the channels of the
    // one before it.
    positionNoise.clear();
    orientationNoise.clear();
    if (!profile) return;
    positionNoise = profile->positionNoise;
    orientationNoise = profile->orientationNoise;
}

ShakeResult ShakeResult::operator+(const ShakeResult& other) const {
    ShakeResult sum;
    // Powers don't add up: 0.4 and 0.7 give 0.7, which keeps the sum within 0 to 1.
    sum.power = std::max(power, other.power);
    sum.positionNoise = CollectionUtils::MergeArrays(positionNoise, other.positionNoise);
    sum.orientationNoise = CollectionUtils::MergeArrays(orientationNoise, other.orientationNoise);
    return sum;
}

}  // namespace Morvaine

// The amounts' limits, as the public header states them: the build hands the
// header's two definitions to the engine (cmake/HeaderFacts.cmake), which
// takes no Windows header and so does not include the public one.
#ifndef RORIRAVEDEV_ENGINE_AMOUNT_LIMITS_H
#define RORIRAVEDEV_ENGINE_AMOUNT_LIMITS_H

#include <cstdint>

#if !defined(RORIRAVEDEV_MAX_PLACES) || !defined(RORIRAVEDEV_MAX_WHOLE_DIGITS)
#error "build the engine with the public header's limits defined (cmake/HeaderFacts.cmake)"
#endif

namespace roriravedev {

// The most fraction digits: a count of places above it acts as it for a
// double and is refused for a decimal text.
constexpr std::uint32_t MaxPlaces = RORIRAVEDEV_MAX_PLACES;

// The most digits of a whole part read from text, leading zeros not counted.
constexpr std::uint32_t MaxWholeDigits = RORIRAVEDEV_MAX_WHOLE_DIGITS;

}  // namespace roriravedev

#endif

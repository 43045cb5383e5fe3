// One language's two lines of the rate-us window.
#pragma once

#include "game/rating/RateUsLanguages.h"

#include <string>

namespace rating {

struct RateUsText {
    RateUsLanguages::Language language = RateUsLanguages::Language::none;
    std::string line0; ///< first line
    std::string line1; ///< second line
};

} // namespace rating

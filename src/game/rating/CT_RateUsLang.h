// One language's two lines of the rate-us window.
#pragma once

#include "game/rating/Enums.h"

#include <string>

namespace TamskLibrary {

struct CT_RateUsLang {
    Enums::Local me_Local = Enums::Local::none;
    std::string RateUsText0; ///< first line
    std::string RateUsText1; ///< second line
};

} // namespace TamskLibrary

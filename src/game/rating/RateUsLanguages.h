// The rate-us window's enumerations: the languages its texts come in.
#pragma once

#include "engine/core/Component.h"

namespace rating {

class RateUsLanguages final : public Component {
public:
    enum class Language { RUS = 0, ENG = 1, ISP = 2, ITAL = 3, GER = 4, POL = 5, PORT = 6, FRA = 7, GRES = 8, CHI = 9,
                       CHE = 10, DAU = 11, none = 12 };
};

} // namespace rating

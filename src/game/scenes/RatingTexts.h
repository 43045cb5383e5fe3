// The rating prompts' texts in every language they speak: the rate-us window's two lines (twelve
// languages, English at position 1 as the fallback) and the rating popup's text (six languages).
#pragma once

#include "game/rating/LangInfo.h"
#include "game/rating/RateUsText.h"

#include <vector>

std::vector<rating::RateUsText> rateUsTexts();
std::vector<LangInfo> ratePopupTexts();

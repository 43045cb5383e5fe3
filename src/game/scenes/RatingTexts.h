// The rating prompts' texts in every language they speak: the rate-us window's two lines (twelve
// languages, English at position 1 as the fallback) and the rating popup's text (six languages).
#pragma once

#include "game/rating/CT_RateUsLang.h"
#include "game/rating/LangInfo.h"

#include <vector>

std::vector<TamskLibrary::CT_RateUsLang> rateUsTexts();
std::vector<LangInfo> ratePopupTexts();

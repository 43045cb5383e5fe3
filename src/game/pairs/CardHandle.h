// A card held by another component (game/common/WeakHandle.h): empty once the card's object is destroyed.
#pragma once

#include "game/common/WeakHandle.h"

class PairsCard;

using CardHandle = WeakHandle<PairsCard>;

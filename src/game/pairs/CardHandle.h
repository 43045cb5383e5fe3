// A card held by another component (engine/core/WeakHandle.h): empty once the card's object is destroyed.
#pragma once

#include "engine/core/WeakHandle.h"

class PairsCard;

using CardHandle = WeakHandle<PairsCard>;

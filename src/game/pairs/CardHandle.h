// A card held by another component (game/common/WeakHandle.h): empty once the card's object is destroyed.
#pragma once

#include "game/common/WeakHandle.h"

class C_GameItem;

using CardHandle = WeakHandle<C_GameItem>;

#pragma once
// The reason a typed number is refused for its size, in the window's language.
#include <string>

#include "engine/numbers/typed_number.h"

// "The number is too large." or "The number is too close to zero."; empty for a text that is no
// number at all.
std::string NumberSizeText(TypedNumberFault fault);

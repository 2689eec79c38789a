#include "calculators/number_size_text.h"

#include "engine/settings/settings.h"

std::string NumberSizeText(TypedNumberFault fault) {
  const bool norwegian = LanguageCode == NorwegianLanguage;
  switch (fault) {
    case TypedNumberFault::TooLarge: return norwegian ? "Tallet er for stort." : "The number is too large.";
    case TypedNumberFault::TooSmall:
      return norwegian ? "Tallet er for n\xE6r null." : "The number is too close to zero.";
    case TypedNumberFault::NotANumber: break;
  }
  return {};
}

#include "spectroscopy/model/table_number_value.h"

#include "engine/numbers/number_text.h"
#include "engine/numbers/typed_number.h"

std::optional<double> TableNumberValue(const std::string& blankFree) {
  const std::optional<double> value = TypedNumber(blankFree);
  if (!value) return std::nullopt;
  if (*value != 0 && ReadLeadingReal(blankFree) == 0) return std::nullopt;
  return value;
}

#include "spectroscopy/model/table_number_value.h"

#include <cstdlib>

#include "engine/numbers/typed_number.h"

std::optional<double> TableNumberValue(const std::string& blankFree) {
  const std::optional<double> value = TypedNumber(blankFree);
  if (!value) return std::nullopt;
  if (*value != 0 && std::atof(blankFree.c_str()) == 0) return std::nullopt;
  return value;
}

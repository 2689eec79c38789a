#pragma once
// The number fields of a table editor's record, read alike by every editor that stores numbers.
#include <cstddef>
#include <string>
#include <vector>

inline constexpr std::size_t NoCelsiusField = static_cast<std::size_t>(-1);

// The fields from `first` on lose their blanks; true when each is then empty or a number as typed,
// the field `celsiusField` a temperature in °C no lower than absolute zero.
bool NumberFieldsRead(std::vector<std::string>& fields, std::size_t first, std::size_t celsiusField = NoCelsiusField);

#include "engine/records/number_fields.h"

#include "engine/numbers/typed_number.h"
#include "engine/textutil.h"

bool NumberFieldsRead(std::vector<std::string>& fields, std::size_t first, std::size_t celsiusField) {
  bool read = true;
  for (std::size_t field = first; field < fields.size(); ++field) {
    RemoveBlanks(fields[field]);
    if (fields[field].empty()) continue;
    if (!(field == celsiusField ? TypedCelsius(fields[field]) : TypedNumber(fields[field]))) read = false;
  }
  return read;
}

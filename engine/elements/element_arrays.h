#pragma once
// The generated tables themselves, the record of element Z at entry Z-1. Only the element module
// reads them; every other file reads a record through ElementByNumber, IsotopesByNumber and
// ElectronConfigByNumber, which refuse a Z outside the table.
#include "engine/elements/element_tables.h"

extern const ElementRecord ElementTable[ElementCount];
extern const IsotopeRecord IsotopeTable[ElementCount];
extern const ElectronConfigRecord ElectronConfigTable[ElementCount];

#include "resources/menu_commands.h"
#include "resources/molecular_calculator_ids.h"
#include "resources/names_formulas_editor_ids.h"
#include "tests/app/same_key_replace.h"
#include "tests/support/script_steps.h"

SameKeyReplace NamesAndFormulasReplace() {
  return {"NamesAndFormulas", steps::Menu(MolecularCalculatorCommand) + steps::Click(OpenMoleculeNamesId),
          "key Escape\nkey Escape\n", "enmolclc.dat", NamesListId, ReplaceNameId, NameFormulaId, "Ne7Ar",
          NameFormulaId, "Kr5He"};
}

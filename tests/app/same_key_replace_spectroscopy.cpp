#include "resources/ir_table_editor_ids.h"
#include "resources/menu_commands.h"
#include "resources/ms_table_editor_ids.h"
#include "resources/nmr_table_editor_ids.h"
#include "resources/spectroscopy_ids.h"
#include "tests/app/same_key_replace.h"
#include "tests/support/script_steps.h"

std::vector<SameKeyReplace> SpectroscopyReplaces() {
  using steps::Click;
  const std::string spectroscopy = steps::Menu(SpectroscopyCommand);
  const std::string twoEscapes = "key Escape\nkey Escape\n";
  return {
      {"Experiments", spectroscopy, "key Escape\n", "spectral.dat", ExperimentListId, ReplaceExperimentId,
       ParentFormulaId, "C7H16", ParentFormulaId, "C9H20"},
      {"MsFragments", spectroscopy + Click(MsTableButtonId), twoEscapes, "enmsfrag.dat", MsFragmentListId,
       ReplaceMsFragmentId, MsAssignmentFieldId, "Assigned by B", MsAssignmentFieldId, "Assigned by A"},
      {"NmrTable", spectroscopy + Click(H1TableButtonId), twoEscapes, "enhnmr.dat", NmrListId, ReplaceNmrRecordId,
       NmrCommentFieldId, "Comment by B", NmrCommentFieldId, "Comment by A"},
      {"IrTable", spectroscopy + Click(IrTableButtonId), twoEscapes, "enirdata.dat", IrListId, ReplaceIrRecordId,
       IrCommentFieldId, "Comment by B", IrCommentFieldId, "Comment by A"},
  };
}

// The spectroscopy window's report never stands beside peaks, a tolerance or a parent formula it was
// not made from: each changed, spoiled, blanked or emptied after an interpretation leaves the report
// empty or as a fresh window makes it. The iteration finds CH3 (15.0348) in methane.
#include "engine/settings/settings.h"
#include "resources/spectroscopy_ids.h"
#include "spectroscopy/spectroscopy_window.h"
#include "tests/support/result_sweep.h"

namespace {

class SpectroscopyResultsTest : public ResultSweepTest {};

TEST_F(SpectroscopyResultsTest, TheReportFollowsThePeaksOrIsEmpty) {
  SpecIterate = 1;
  Sweep({OpenSpectroscopyDialog,
         {{MsPeaksId, "15.0348", "16.0313", "15,0348"},
          {MsToleranceId, "20", "5", "2x"},
          {ParentFormulaId, "CH4", "C2H6", "CH4Xx"}},
         CalculateId,
         {ReportFieldId}});
}

}  // namespace

// The curve-fit plot's tick labels never touch: over a table of ranges, from 1E-12 to 1E+38 in
// size, negative, spans tiny beside their values and a single point, on both axes, every label's
// ink is measured on the window's picture at scale 1 and 2 and on the printed page.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculators/model/curve_data.h"
#include "calculators/model/curve_plot_geometry.h"
#include "platform/gdi/printer_device.h"
#include "platform/printing/print_dialog.h"
#include "resources/curve_fit_ids.h"
#include "resources/menu_commands.h"
#include "tests/app/session_runner.h"
#include "tests/app/settings_fixture.h"
#include "tests/support/page_picture.h"
#include "tests/support/png_picture.h"
#include "tests/support/script_steps.h"

namespace {

using namespace steps;
namespace fs = std::filesystem;

// The labels' bands in the window's client pixels: the X labels' line under the frame, the Y
// labels' column left of the ticks.
constexpr int XLabelTop = PlotFrameBottom + 6;
constexpr int XLabelBottom = XLabelTop + TickLabelHeight;
constexpr int YLabelRight = PlotFrameLeft - 5;
constexpr int YLabelTop = PlotFrameTop - 10;
constexpr int PlotAreaRight = 495;  // left of the grey panels

// The page: the printable width inside the margins for the screen's 500 pixels, from the title's
// line (y 135) down; the labels stand half a pixel right and 2.5 lower than on the screen.
constexpr PageMargins Margins = PrintDestination::DefaultMargins;
constexpr int PageScale = (PrinterDevice::PageWidth - Margins.left - Margins.right) / 500;
constexpr double PageTop = 135;

// Two labels are apart where this many blank pixels (times the scale) part their ink: more than
// any gap between the glyphs of one label.
constexpr int XLabelGap = 5;
constexpr int YLabelGap = 2;

// Ink at a pixel of the picture, in the picture's own pixels.
using InkAt = std::function<bool(int x, int y)>;

// Runs of ink along one direction of a band, parted by at least `gap` blank lines across it.
int InkRuns(const InkAt& ink, bool alongX, int from, int to, int bandStart, int bandEnd, int gap) {
  int runs = 0;
  int blank = gap;
  for (int along = from; along < to; ++along) {
    bool inked = false;
    for (int across = bandStart; across < bandEnd && !inked; ++across)
      inked = alongX ? ink(along, across) : ink(across, along);
    if (!inked) {
      ++blank;
      continue;
    }
    if (blank >= gap) ++runs;
    blank = 0;
  }
  return runs;
}

struct LabelRuns {
  int x = 0;
  int y = 0;
};

// The labels' ink in a picture of the plot whose client pixel (x, y) is at (left + x*scale,
// top + y*scale).
LabelRuns RunsOf(const InkAt& ink, double left, double top, int scale) {
  auto at = [&](double client, double origin) { return static_cast<int>(origin + client * scale); };
  return {InkRuns(ink, true, at(0, left), at(PlotAreaRight, left), at(XLabelTop, top), at(XLabelBottom, top),
                  XLabelGap * scale),
          InkRuns(ink, false, at(YLabelTop, top), at(XLabelTop, top), at(0, left), at(YLabelRight, left),
                  YLabelGap * scale)};
}

// The labels the plot draws on each axis, as the window lays them out.
LabelRuns LabelsDrawn(const std::string& data) {
  const CurveData read = ReadCurveData(data);
  const CurvePlot plot = FitAndScaleCurve(read.points, CurveModelLine, false, {});
  const CurvePlotGeometry geometry = PlotGeometry(plot.scale, {});
  LabelRuns drawn;
  for (std::size_t i = 0; i < geometry.ticks.size(); ++i) {
    if (geometry.ticks[i].label.text.empty()) continue;
    (i < plot.scale.xTicks.size() ? drawn.x : drawn.y)++;
  }
  return drawn;
}

struct RangeCase {
  const char* what;
  const char* data;
};

const RangeCase Cases[] = {
    {"X from 1E+06 to 8E+06", "1E6 1 2E6 2 3E6 3 4E6 4 5E6 5 6E6 6 7E6 7 8E6 8"},
    {"X from 150000 to 3E+06", "150000 1 3E6 2"},
    {"X near 1E-12", "1E-12 1 8E-12 2"},
    {"X near 1E+38", "1E38 1 8E38 2"},
    {"X negative", "-8E6 1 -1E6 2 -3.5E6 1.5"},
    {"X spanning 0", "-0.000125 1 0.000875 2"},
    {"X span tiny beside its values", "1000000.001 1 1000000.008 2"},
    {"one point", "1.5E6 2.5E6"},
    {"Y from 1E+06 to 8E+06", "1 1E6 2 8E6"},
    {"Y negative near 1E-12", "1 -8E-12 2 -1E-12"},
    {"Y span tiny beside its values", "1 1000000.001 2 1000000.008"},
    {"both axes large and small", "1.5E-7 3E37 9E-7 8E37"},
};

class CurveTickLabelsTest : public ::testing::Test {
 protected:
  // The window's picture at the scale, and with a page, the page printed as a PDF file.
  SessionResult Plot(const std::string& data, int scale, const fs::path& picture, const fs::path& pdf) {
    folder.WriteSettings(SettingsText("44", "0"));
    std::string script = Menu(CurveFitCommand) + Select(ModelListId, 2) + Type(CurveDataFieldId, data) +
                         Click(CalculateFitId) + "snapshot " + picture.string() + "\n";
    if (!pdf.empty())
      script += Click(PrintPlotId) + Select(PrintDestinationId, 0) + Type(PdfFileNameId, pdf.string()) + Click(IDOK);
    return RunSession(folder.Path(), script + "key Escape\n", "session",
                      {"TAVRIN_SCALE=" + std::to_string(scale), "HOME=" + folder.Path().string()});
  }

  WorkingFolder folder;
};

TEST_F(CurveTickLabelsTest, NoTwoLabelsTouchOnTheScreenOrOnThePage) {
  int index = 0;
  for (const RangeCase& c : Cases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.data);
    const LabelRuns drawn = LabelsDrawn(c.data);
    // Each axis keeps labels to read its scale by.
    EXPECT_GE(drawn.x, 2);
    EXPECT_GE(drawn.y, 2);
    for (const int scale : {1, 2}) {
      SCOPED_TRACE("scale " + std::to_string(scale));
      const std::string name = "ticks" + std::to_string(index) + "_" + std::to_string(scale);
      const fs::path picture = fs::path(TAVRIN_OUTPUT_DIR) / (name + ".png");
      const fs::path pdf = scale == 1 ? folder.Path() / (name + ".pdf") : fs::path();
      const SessionResult result = Plot(c.data, scale, picture, pdf);
      ASSERT_EQ(result.exitCode, 0);
      const std::optional<PngPicture> png = PngPicture::Read(picture.string());
      ASSERT_TRUE(png);
      const InkAt screenInk = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= png->Width() || y >= png->Height()) return false;
        const Rgb colour = png->At(x, y);
        return std::min({colour.red, colour.green, colour.blue}) < 160;
      };
      // The client area starts inside the 3-pixel frame and the 18-pixel caption.
      const LabelRuns screen = RunsOf(screenInk, 3 * scale, 21 * scale, scale);
      EXPECT_EQ(screen.x, drawn.x) << "X labels apart on the screen";
      EXPECT_EQ(screen.y, drawn.y) << "Y labels apart on the screen";
      if (pdf.empty()) continue;
      const std::optional<Greymap> page = RenderPage(pdf, PrinterDevice::DotsPerInch);
      ASSERT_TRUE(page);
      const InkAt pageInk = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= page->width || y >= page->height) return false;
        return page->At(x, y) < 160;
      };
      const LabelRuns paper =
          RunsOf(pageInk, Margins.left + 0.5 * PageScale, Margins.top + (2.5 - PageTop) * PageScale, PageScale);
      EXPECT_EQ(paper.x, drawn.x) << "X labels apart on the page";
      EXPECT_EQ(paper.y, drawn.y) << "Y labels apart on the page";
    }
    ++index;
  }
}

}  // namespace

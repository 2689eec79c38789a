// The raised and lowered marks of the unit labels (the "2" of "N/m2", the "o" of "Celsius ( C)" in
// the conversion window, the "3" of "g/cm3" in the periodic table, its graph and the element window)
// and of the electrochemistry window's water options (the charges of "H+ + OH-" and "H3O+ + OH-"),
// and the chemicals database's degree signs and "kg/dm3",
// in both languages and at scales 1 and 2: measured in the painted window, each mark stands right
// after a letter of its label, its ink and the rectangle it paints its background in a free column
// clear of the label's letters, and every letter of the label is seen whole.
#include <algorithm>
#include <set>
#include <string>

#include "platform/gdi/display_scale.h"
#include "resources/dialog_templates.h"
#include "platform/win/resources.h"
#include "resources/chemicals_database_ids.h"
#include "resources/electrochemistry_ids.h"
#include "resources/element_properties_ids.h"
#include "resources/periodic_table_ids.h"
#include "resources/property_graph_ids.h"
#include "resources/unit_conversion_ids.h"
#include "periodic_table/selected_element.h"
#include "tests/app/app_fixture.h"
#include "tests/app/control_ink.h"
#include "tests/app/template_windows.h"

namespace {

struct UnitMark {
  int markId;
  int labelId;
  bool beforeLabel = false;  // a degree sign before its "C"
};

struct WindowMarks {
  const char* templateName;
  std::vector<UnitMark> marks;
};

const WindowMarks MarkedWindows[] = {
    {ConvertTemplateName,
     {{CelsiusDegreeId, CelsiusLabelId},
      {FahrenheitDegreeId, FahrenheitLabelId},
      {PascalSquareId, PascalLabelId},
      {PoundalPerSquareFootSquareId, PoundalPerSquareFootLabelId},
      {PoundForcePerSquareFootSquareId, PoundForcePerSquareFootLabelId},
      {InchOfWaterSubscriptId, InchOfWaterLabelId},
      {FootOfWaterSubscriptId, FootOfWaterLabelId},
      {PoundForcePerSquareInchSquareId, PoundForcePerSquareInchLabelId},
      {TonForcePerSquareFootSquareId, TonForcePerSquareFootLabelId},
      {TonForcePerSquareInchSquareId, TonForcePerSquareInchLabelId}}},
    {RedoksTemplateName,
     {{WaterHydrogenPlusId, CombineIntoWaterId},
      {WaterHydroxideMinusId, CombineIntoWaterId},
      {WaterHydroniumPlusId, WaterSecondLineId},
      {WaterSecondMinusId, WaterSecondLineId}}},
    {PeriodesystemetTemplateName, {{DensityCubeId, DensityRadioId}}},
    {PersysgrafTemplateName, {{GraphDensityCubeId, GraphDensityRadioId}}},
    {EgenskaperTemplateName, {{DensityCubeTextId, DensityUnitTextId}}},
};

// The chemicals database's units as its template lays them out: each degree sign "o" before its "C",
// each "kg/dm" before its raised "3", and the search area's unit of the second quantity (the melting
// point, "o" before "C", as a new settings file chooses it).
WindowMarks DatabaseMarks() {
  WindowMarks marked{KjemikaliedatabaseTemplateName, {{Unit2DegreeId, Unit2TextId, true}}};
  const DialogTemplate* dialog = Resources().FindDialog(KjemikaliedatabaseTemplateName);
  if (dialog == nullptr) return marked;
  const auto& items = dialog->items;
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    if (items[i].text == "o" && items[i + 1].text == "C") marked.marks.push_back({items[i].id, items[i + 1].id, true});
    if (items[i].text == "kg/dm" && items[i + 1].text == "3") marked.marks.push_back({items[i + 1].id, items[i].id});
  }
  return marked;
}

// The smallest difference in one colour channel at which a pixel is no longer the ink painted there.
constexpr int SeenDifference = 96;

const ControlInk& InkOf(const std::vector<ControlInk>& controls, int id) {
  const auto found = std::ranges::find(controls, id, &ControlInk::id);
  EXPECT_NE(found, controls.end()) << "no ink measured for " << id;
  static const ControlInk none;
  return found != controls.end() ? *found : none;
}

std::set<int> Columns(const ControlInk& control) {
  std::set<int> columns;
  for (const InkPoint& point : control.ink) columns.insert(point.x);
  return columns;
}

bool HasColumnIn(const std::set<int>& columns, int from, int to) {
  const auto found = columns.lower_bound(from);
  return found != columns.end() && *found <= to;
}

bool Seen(const Surface& picture, const InkPoint& point) {
  if (point.x < 0 || point.y < 0 || point.x >= picture.DeviceWidth() || point.y >= picture.DeviceHeight()) return false;
  const COLORREF seen = picture.DevicePixel(point.x, point.y);
  return std::max({std::abs(GetRValue(seen) - GetRValue(point.colour)),
                   std::abs(GetGValue(seen) - GetGValue(point.colour)),
                   std::abs(GetBValue(seen) - GetBValue(point.colour))}) < SeenDifference;
}

struct Setting {
  const char* language;
  int scale;
};

class UnitMarksTest : public AppTest, public ::testing::WithParamInterface<Setting> {
 protected:
  UnitMarksTest() { SetDisplayScale(GetParam().scale); }
  ~UnitMarksTest() override {
    Stop();
    SetDisplayScale(1);
  }
};

TEST_P(UnitMarksTest, EachMarkStandsAfterALetterClearOfItsLabelsLettersAndLeavesThemWhole) {
  ASSERT_TRUE(Start(GetParam().language));
  SelectedElement = 26;
  std::vector<WindowMarks> windows(std::begin(MarkedWindows), std::end(MarkedWindows));
  windows.push_back(DatabaseMarks());
  ASSERT_EQ(windows.back().marks.size(), 5u) << "the database's three degree signs, its cube and its search unit";
  for (const WindowMarks& marked : windows) {
    SCOPED_TRACE(marked.templateName);
    WithTemplateWindow(driver, Frame(), marked.templateName, {[&] {
                         const HWND window = GetActiveWindow();
                         const Surface picture = PaintedPicture(window);
                         const std::vector<ControlInk> controls = MeasureControlInk(window);
                         for (const auto& [markId, labelId, beforeLabel] : marked.marks) {
                           const ControlInk& label = InkOf(controls, labelId);
                           const ControlInk& mark = InkOf(controls, markId);
                           const std::set<int> letters = Columns(label);
                           const std::set<int> markColumns = Columns(mark);
                           ASSERT_FALSE(letters.empty() || markColumns.empty()) << markId;
                           const auto describe = [&](const char* what, int from, int to) {
                             return std::string("the ") + what + " of the mark " + std::to_string(markId) + " \"" +
                                    mark.text + "\" reaches columns [" + std::to_string(from) + ", " +
                                    std::to_string(to) + "] that hold letters of \"" + label.text + "\"";
                           };
                           // The mark's ink keeps a free column on either side.
                           const int inkFrom = *markColumns.begin() - 1, inkTo = *markColumns.rbegin() + 1;
                           EXPECT_FALSE(HasColumnIn(letters, inkFrom, inkTo)) << describe("ink", inkFrom, inkTo);
                           // It stands right after a letter (or, a degree sign, right before one with less
                           // room than a blank: "°C" is one word), not over one nor apart from its word.
                           const int near = beforeLabel ? label.blankWidth * 3 / 4 : label.blankWidth * 3 / 2;
                           EXPECT_TRUE(beforeLabel ? HasColumnIn(letters, inkTo, inkTo + near)
                                                   : HasColumnIn(letters, inkFrom - near, inkFrom))
                               << "the mark " << markId << " \"" << mark.text << "\" at column " << inkFrom + 1
                               << " stands by no letter of \"" << label.text << "\"";
                           // The mark paints its background over its whole rectangle.
                           const int boxFrom = mark.shown.left, boxTo = mark.shown.right - 1;
                           EXPECT_FALSE(HasColumnIn(letters, boxFrom, boxTo)) << describe("rectangle", boxFrom, boxTo);
                           const auto hidden = std::ranges::count_if(
                               label.ink, [&](const InkPoint& point) { return !Seen(picture, point); });
                           EXPECT_EQ(hidden, 0)
                               << "pixels of \"" << label.text << "\" not seen beside the mark " << markId;
                         }
                       }});
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAtScalesOneAndTwo, UnitMarksTest,
                         ::testing::Values(Setting{"47", 1}, Setting{"44", 1}, Setting{"47", 2}, Setting{"44", 2}),
                         [](const ::testing::TestParamInfo<Setting>& info) {
                           return std::string(info.param.language) + "AtScale" + std::to_string(info.param.scale);
                         });

}  // namespace

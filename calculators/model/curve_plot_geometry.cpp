#include "calculators/model/curve_plot_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int TickLength = 5;
// The least room between two tick labels, across or along the axis: half the labels' height.
constexpr int TickLabelGap = TickLabelHeight / 2;
constexpr int BlankWidth = 10;
constexpr int YAxisTextGap = 28;  // trunc(16 * 1.8): the width of a turned tick label's line

DrawingLine Line(double fromX, double fromY, double toX, double toY) { return {{fromX, fromY}, {toX, toY}}; }

int LeadingBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return static_cast<int>(first == std::string::npos ? text.size() : first);
}

// A label is placed by its length: 16/4 pixels for half of each character, less for the narrow
// '.' and '-'.
int NarrowOffset(const std::string& label, int forPoint, int forMinus) {
  return (label.find('.') != std::string::npos ? forPoint : 0) + (label.find('-') != std::string::npos ? forMinus : 0);
}

int LabelLength(const std::string& label) { return static_cast<int>(label.size()); }

bool InsideFrame(const PlotPosition& point) {
  return point.x >= PlotFrameLeft && point.x <= PlotFrameRight && point.y >= PlotFrameTop &&
         point.y <= PlotFrameBottom && point.y > 0;
}

void AddFrame(CurvePlotGeometry& geometry) {
  geometry.frameEdges = {Line(PlotFrameLeft, PlotFrameTop, PlotFrameRight, PlotFrameTop),
                         Line(PlotFrameLeft, PlotFrameBottom, PlotFrameRight, PlotFrameBottom),
                         Line(PlotFrameLeft, PlotFrameTop, PlotFrameLeft, PlotFrameBottom),
                         Line(PlotFrameRight, PlotFrameTop, PlotFrameRight, PlotFrameBottom)};
}

// The last two segments of the list are not drawn, nor any that starts above the window or
// touches a break.
void AddCurve(CurvePlotGeometry& geometry, const std::vector<CurveEntry>& curve) {
  for (std::size_t i = 0; i + 3 < curve.size(); ++i) {
    const CurveEntry& from = curve[i];
    const CurveEntry& to = curve[i + 1];
    if (from.y > 0 && !from.IsBreak() && !to.IsBreak())
      geometry.curveSegments.push_back(Line(from.x, from.y, to.x, to.y));
  }
}

// A label's width in pixels from the advance widths of its characters in Times New Roman (and in
// Liberation Serif, which has the same metrics), in 2048ths of the font's height.
int TickLabelWidth(const std::string& label) {
  int units = 0;
  for (const char c : label) {
    switch (c) {
      case '.': units += 512; break;
      case '-': units += 682; break;
      case '+': units += 1155; break;
      case 'E': units += 1251; break;
      default: units += 1024; break;  // the digits, all of one width
    }
  }
  return (units * TickLabelHeight + 2047) / 2048;
}

struct LabelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

LabelBox BoxOf(const DrawingText& label) {
  const int left = static_cast<int>(label.at.x), top = static_cast<int>(label.at.y);
  return {left, top, left + TickLabelWidth(label.text), top + TickLabelHeight};
}

bool Apart(const LabelBox& a, const LabelBox& b, int gap) {
  return a.right + gap <= b.left || b.right + gap <= a.left || a.bottom <= b.top || b.bottom <= a.top;
}

// The tick's place in the axis's whole sequence of steps, so that the labels kept are those of
// round values (every second step from 0, every fifth, ...) wherever the axis starts.
std::vector<long long> StepIndices(const std::vector<AxisTick>& ticks) {
  std::vector<long long> indices(ticks.size());
  long long first = 0;
  if (ticks.size() >= 2) {
    const double steps = ticks.front().value / (ticks[1].value - ticks.front().value);
    if (std::isfinite(steps) && std::fabs(steps) < 1e15) first = std::llround(steps);
  }
  for (std::size_t i = 0; i < ticks.size(); ++i) indices[i] = first + static_cast<long long>(i);
  return indices;
}

// Where labels would come closer than a gap, only the ticks at every k-th step keep theirs, k the
// first of 1, 2, 5, 10, 20, 50 at which none does.
void KeepLabelsApart(std::vector<CurveTick>& ticks, const std::vector<AxisTick>& axis) {
  const std::vector<long long> indices = StepIndices(axis);
  for (const long long every : {1, 2, 5, 10, 20, 50}) {
    bool apart = true;
    const CurveTick* previous = nullptr;
    for (std::size_t i = 0; i < ticks.size() && apart; ++i) {
      if (indices[i] % every != 0) continue;
      if (previous) apart = Apart(BoxOf(previous->label), BoxOf(ticks[i].label), TickLabelGap);
      previous = &ticks[i];
    }
    if (!apart) continue;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      if (indices[i] % every != 0) ticks[i].label.text.clear();
    }
    return;
  }
}

void AddTicks(CurvePlotGeometry& geometry, const CurveScale& scale) {
  std::vector<CurveTick> xTicks, yTicks;
  for (const AxisTick& tick : scale.xTicks) {
    const int x = tick.foot.x;
    const int labelX = x - 4 * LabelLength(tick.label) + NarrowOffset(tick.label, 2, 2);
    xTicks.push_back({Line(x, PlotFrameBottom, x, PlotFrameBottom + TickLength),
                      {{static_cast<double>(labelX), PlotFrameBottom + TickLength}, tick.label}});
  }
  for (const AxisTick& tick : scale.yTicks) {
    const int y = tick.foot.y;
    const int labelX = PlotFrameLeft - 8 * LabelLength(tick.label) - TickLength + NarrowOffset(tick.label, 4, 2);
    yTicks.push_back({Line(PlotFrameLeft, y, PlotFrameLeft - TickLength, y),
                      {{static_cast<double>(labelX), static_cast<double>(y - 8)}, tick.label}});
  }
  KeepLabelsApart(xTicks, scale.xTicks);
  KeepLabelsApart(yTicks, scale.yTicks);
  // An X label that would run into a Y label in the frame's corner gives way.
  for (CurveTick& xTick : xTicks) {
    for (const CurveTick& yTick : yTicks) {
      if (!xTick.label.text.empty() && !yTick.label.text.empty() &&
          !Apart(BoxOf(xTick.label), BoxOf(yTick.label), TickLabelGap))
        xTick.label.text.clear();
    }
  }
  for (const CurveTick& tick : yTicks) {
    if (!tick.label.text.empty())
      geometry.leftmostYLabelX = std::min(geometry.leftmostYLabelX, static_cast<int>(tick.label.at.x));
  }
  geometry.ticks = std::move(xTicks);
  geometry.ticks.insert(geometry.ticks.end(), yTicks.begin(), yTicks.end());
}

}  // namespace

CurvePlotGeometry PlotGeometry(const CurveScale& scale, const CurvePlotOptions& options) {
  CurvePlotGeometry geometry;
  if (!scale.placed) return geometry;
  if (options.grid) {
    for (const AxisTick& tick : scale.xTicks)
      geometry.gridLines.push_back(Line(tick.foot.x, PlotFrameBottom, tick.foot.x, PlotFrameTop));
    for (const AxisTick& tick : scale.yTicks)
      geometry.gridLines.push_back(Line(PlotFrameLeft, tick.foot.y, PlotFrameRight, tick.foot.y));
  }
  if (options.frame) AddFrame(geometry);
  AddCurve(geometry, scale.curve);
  if (!options.hidePoints) {
    for (const PlotPosition& point : scale.points) {
      if (InsideFrame(point)) geometry.marks.push_back({static_cast<double>(point.x), static_cast<double>(point.y)});
    }
  }
  AddTicks(geometry, scale);
  return geometry;
}

int YAxisTextX(int leftmostYLabelX) { return std::max(leftmostYLabelX - YAxisTextGap, 1); }

DrawingText PlotTitle(const std::string& title) {
  return {{static_cast<double>(1 + BlankWidth * LeadingBlanks(title)), TitleY}, title, TitleHeight};
}

DrawingText PlotXAxisText(const std::string& text) {
  return {{static_cast<double>(PlotFrameLeft + BlankWidth * LeadingBlanks(text)), XAxisTextY}, text, AxisTextHeight};
}

DrawingText PlotYAxisText(const std::string& text, int x) {
  return {
      {static_cast<double>(std::max(x, 1)), static_cast<double>(PlotFrameBottom - BlankWidth * LeadingBlanks(text))},
      text,
      AxisTextHeight,
      true};
}

#pragma once
// The sweep over a window's result fields: each input changed, spoiled, blanked and emptied in
// turn after a calculation; every result field must then be empty or show what a fresh window
// calculates from the inputs now shown, before the next calculation and after it.
#include <functional>
#include <string>
#include <vector>

#include "tests/support/tool_window_fixture.h"

struct SweptInput {
  int id;
  std::string base;     // what the calculation before the change is given
  std::string changed;  // another valid input
  std::string spoiled;  // an input the window refuses
};

// One calculation of a window: its inputs, its button and the fields it writes.
struct SweptCalculation {
  std::function<int(CWnd*)> open;
  std::vector<SweptInput> inputs;
  int calculate;
  std::vector<int> results;
};

class ResultSweepTest : public ToolWindowTest {
 protected:
  // Adds a failure naming the input, the variant and the result field for every stale result.
  void Sweep(const SweptCalculation& calculation);
  void Put(int id, const std::string& text);

 private:
  std::vector<std::string> Results(const SweptCalculation& calculation);
  // The results a fresh window shows for these input texts.
  std::vector<std::string> Fresh(const SweptCalculation& calculation, const std::vector<std::string>& inputs);
};

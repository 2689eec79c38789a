#include "tests/support/result_sweep.h"

#include <gtest/gtest.h>

void ResultSweepTest::Put(int id, const std::string& text) { SetWindowText(driver.FindControl(id), text.c_str()); }

std::vector<std::string> ResultSweepTest::Results(const SweptCalculation& calculation) {
  std::vector<std::string> shown;
  for (int id : calculation.results) shown.push_back(Text(id));
  return shown;
}

std::vector<std::string> ResultSweepTest::Fresh(const SweptCalculation& calculation,
                                                const std::vector<std::string>& inputs) {
  std::vector<std::string> shown;
  InWindow(calculation.open, {[&] {
                                for (std::size_t i = 0; i < inputs.size(); ++i)
                                  Put(calculation.inputs[i].id, inputs[i]);
                                driver.Click(calculation.calculate);
                              },
                              [&] { shown = Results(calculation); }});
  return shown;
}

void ResultSweepTest::Sweep(const SweptCalculation& calculation) {
  for (std::size_t changedInput = 0; changedInput < calculation.inputs.size(); ++changedInput) {
    const SweptInput& input = calculation.inputs[changedInput];
    for (const std::string& variant : {input.changed, input.spoiled, std::string("   "), std::string()}) {
      SCOPED_TRACE("input " + std::to_string(input.id) + " made \"" + variant + "\"");
      std::vector<std::string> calculated, afterChange, afterCalculation, inputsShown;
      InWindow(calculation.open,
               {[&] {
                  for (const SweptInput& each : calculation.inputs) Put(each.id, each.base);
                  driver.Click(calculation.calculate);
                },
                [&] {
                  calculated = Results(calculation);
                  // Emptied as a user empties a field: all of it selected and deleted.
                  driver.Type(input.id, variant);
                  if (variant.empty()) driver.Key("Delete");
                },
                [&] {
                  afterChange = Results(calculation);
                  for (const SweptInput& each : calculation.inputs) inputsShown.push_back(Text(each.id));
                  driver.Click(calculation.calculate);
                },
                [&] { afterCalculation = Results(calculation); }});
      EXPECT_NE(calculated, std::vector<std::string>(calculation.results.size())) << "the base inputs calculate";
      const std::vector<std::string> fresh = Fresh(calculation, inputsShown);
      for (std::size_t r = 0; r < calculation.results.size(); ++r) {
        if (!afterChange[r].empty())
          EXPECT_EQ(afterChange[r], fresh[r]) << "result " << calculation.results[r] << " beside the changed input";
        if (!afterCalculation[r].empty())
          EXPECT_EQ(afterCalculation[r], fresh[r]) << "result " << calculation.results[r] << " after calculating";
      }
    }
  }
}

// The fields that take a number above 0 (Ksp, K, the concentrations and amounts) answer alike in the
// two calculations and the two table editors: the field's blanks go before the number is read, so
// " 5", "5 " and "0 5" are numbers, and an empty field is no number given.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "resources/acid_base_constants_editor_ids.h"
#include "resources/solubility_data_editor_ids.h"
#include "solution_chemistry/acid_base_constants_editor.h"
#include "solution_chemistry/model/acid_base_calculation.h"
#include "solution_chemistry/model/solubility_calculation.h"
#include "solution_chemistry/solubility_data_editor.h"
#include "tests/support/tool_window_fixture.h"

namespace {

struct FieldText {
  const char* typed;
  bool refused;
};

const FieldText Texts[] = {
    {"5", false},     {"0", true},        {"-1", true},     {"0 5", false}, {" 5", false},
    {"5 ", false},    {"1e-400", true},   {"1e-300", false}, {"abc", true},  {"", false},
    {"-0", true},     {"1.2.3", true},    {"+.5", false},
};

TEST(PositiveNumberFields, TheSolubilityCalculationRefusesWhatIsNoNumberAboveZero) {
  for (const FieldText& text : Texts) {
    SolubilityInput input;
    input.equation = {"AgCl", "Ag+", "Cl-", ""};
    input.solvent = "1";
    input.ksp = text.typed;
    const SolubilityResult result = CalculateSolubility(input);
    EXPECT_EQ(result.message == SolubilityMessage::IllegalNumber, text.refused) << '"' << text.typed << '"';
    EXPECT_EQ(result.badField == SolubilityNumberField::Ksp, text.refused) << '"' << text.typed << '"';
  }
}

TEST(PositiveNumberFields, TheWeakAcidBaseCalculationRefusesWhatIsNoNumberAboveZero) {
  for (const FieldText& text : Texts) {
    AcidBaseInput input{.formula = "CH3COOH", .ion = "H3O+", .conjugate = "CH3COO-", .initial = "0.1"};
    input.constant = text.typed;
    const AcidBaseResult result = CalculateWeakAcidBase(input);
    EXPECT_EQ(std::ranges::count(result.messages, AcidBaseMessage::BadNumber), text.refused ? 1 : 0)
        << '"' << text.typed << '"';
  }
}

const std::string IllegalNumber = "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!";

class PositiveNumberEditorTest : public ToolWindowTest {
 protected:
  // The message boxes shown from the first'th on.
  std::vector<std::string> Boxes(std::size_t first) const {
    std::vector<std::string> texts;
    for (std::size_t i = first; i < driver.MessageBoxes().size(); ++i) texts.push_back(driver.MessageBoxes()[i].text);
    return texts;
  }
};

// A refused Ksp keeps the record out of the table; a taken one is stored without its blanks.
TEST_F(PositiveNumberEditorTest, TheSolubilityEditorStoresOnlyANumberAboveZero) {
  const std::string table = "\\\nAgCl\n\n\n\n\nAg+\nCl-\n1.77E-10\n25\n\\\n";
  for (const FieldText& text : Texts) {
    WriteTable("solprod.dat", table);
    const std::size_t seen = driver.MessageBoxes().size();
    InWindow(OpenSolubilityDataDialog, {[&] { driver.Type(SoludataFormulaId, "AgBr"); },
                                        [&] { driver.Type(SoludataCationId, "Ag+"); },
                                        [&] { driver.Type(SoludataAnionId, "Br-"); },
                                        [&] { driver.Type(SoludataKspId, text.typed); },
                                        [&] { driver.Click(SoludataAfterId); }});
    std::string stored = text.typed;
    std::erase(stored, ' ');
    EXPECT_EQ(Boxes(seen), text.refused ? std::vector<std::string>{IllegalNumber} : std::vector<std::string>{})
        << '"' << text.typed << '"';
    EXPECT_EQ(ReadTable("solprod.dat"),
              text.refused ? table : table + "AgBr\n\n\n\n\nAg+\nBr-\n" + stored + "\n\n\\\n")
        << '"' << text.typed << '"';
  }
}

// "Convert K<->pK" shows the pK of a K it takes and the message for one it refuses.
TEST_F(PositiveNumberEditorTest, TheAcidBaseEditorConvertsOnlyANumberAboveZero) {
  for (const FieldText& text : Texts) {
    const std::size_t seen = driver.MessageBoxes().size();
    std::string pK;
    InWindow(OpenAcidBaseDataDialog, {[&] { driver.Type(SyrekonstKId, text.typed); },
                                      [&] { driver.Click(SyrekonstConvertId); },
                                      [&] { pK = Text(SyrekonstPKId); }});
    EXPECT_EQ(Boxes(seen), text.refused ? std::vector<std::string>{IllegalNumber} : std::vector<std::string>{})
        << '"' << text.typed << '"';
    EXPECT_EQ(pK.empty(), text.refused || *text.typed == '\0') << '"' << text.typed << '"';
  }
}

}  // namespace

// One name at namespace scope stands for one value in the whole program: an inline constant defined
// with two values in two headers breaks the one-definition rule, and no compiler has to say so.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/layout/layer_rules.h"
#include "tests/layout/namespace_constants.h"

namespace {

namespace fs = std::filesystem;

struct HeaderCase {
  const char* header;
  std::vector<std::string> found;  // "name: definition @line"
};

const HeaderCase HeaderCases[] = {
    {"inline constexpr int OkId = 1;\nconstexpr int CloseId=2; // two\n",
     {"OkId: constexpr int = 1 @1", "CloseId: constexpr int = 2 @2"}},
    {"#pragma once\n/* inline constexpr int A = 1; */\n#define B 2\ninline constexpr const char* Name = \"a;{b}\";\n",
     {"Name: constexpr const char* = \"a;{b}\" @4"}},
    {"namespace Ids {\ninline constexpr int OkId = 1;\nnamespace Inner { const int X = 3; }\n}\n",
     {"Ids::OkId: constexpr int = 1 @2", "Ids::Inner::X: const int = 3 @3"}},
    {"inline constexpr std::array<Key, 2> Keys = {{\n  {\"in\", 2},\n  {\"na\", 3},\n}};\nconstexpr int After = 4;\n",
     {"Keys: constexpr std::array<Key, 2> = {{ {\"in\", 2}, {\"na\", 3}, }} @1", "After: constexpr int = 4 @5"}},
    {"inline constexpr std::string_view Folders[] = {\"app\", \"engine\"};\ninline constexpr int Braced{7};\n",
     {"Folders: constexpr std::string_view[] = {\"app\", \"engine\"} @1", "Braced: constexpr int = {7} @2"}},
    {"struct Record {\n  static constexpr int Lines = 9;\n  int line = 1;\n};\nenum Field { Key = 1 };\n", {}},
    {"inline constexpr int Twice(int x) { constexpr int Inner = 2; return x * Inner; }\nnamespace {\n"
     "constexpr int Hidden = 1;\n}\nextern const int Declared;\ninline int Counter = 0;\n",
     {}},
};

std::vector<std::string> Described(const std::vector<ConstantDefinition>& found) {
  std::vector<std::string> out;
  for (const auto& d : found) out.push_back(d.name + ": " + d.definition + " @" + std::to_string(d.line));
  return out;
}

TEST(NamespaceConstants, ReadTheDefinitionsOutsideClassesFunctionsAndUnnamedNamespaces) {
  for (const HeaderCase& c : HeaderCases) {
    SCOPED_TRACE(c.header);
    EXPECT_EQ(Described(NamespaceScopeConstants(c.header)), c.found);
  }
}

TEST(Layout, EveryNamespaceScopeNameHasOneValue) {
  const fs::path root = TAVRIN_SOURCE_DIR;
  // name -> definition -> the first header line that gives it
  std::map<std::string, std::map<std::string, std::string>> definitions;
  int headers = 0;
  for (std::string_view folder : LayeredFolders) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
      ++headers;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string file = entry.path().lexically_relative(root).generic_string();
      for (const ConstantDefinition& d : NamespaceScopeConstants(text.str())) {
        definitions[d.name].try_emplace(d.definition, file + ":" + std::to_string(d.line));
      }
    }
  }
  ASSERT_GT(headers, 100) << "too few headers read under " << root;
  for (const auto& [name, values] : definitions) {
    if (values.size() < 2) continue;
    std::string where;
    for (const auto& [definition, place] : values) where += "\n  " + place + ": " + definition;
    ADD_FAILURE() << name << " has " << values.size() << " values:" << where;
  }
}

}  // namespace

#pragma once
// The constants a header defines at namespace scope, read from its text: an inline constant has one
// definition in the whole program, so one name must never stand for two values.

#include <string>
#include <string_view>
#include <vector>

struct ConstantDefinition {
  std::string name;        // with its namespaces: "Ids::OkId"
  std::string definition;  // type and value, white space squeezed: "int = 1"
  int line = 0;
};

// The constants (const or constexpr, inline or not) that `header` defines outside every class,
// function and unnamed namespace.
std::vector<ConstantDefinition> NamespaceScopeConstants(std::string_view header);

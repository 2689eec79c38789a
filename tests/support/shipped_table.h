#pragma once
// The text of a table the program ships in dats/datfiles/atomdata, for tests that give a window the
// real data; the test's target defines TAVRIN_SOURCE_DIR.
#include <fstream>
#include <sstream>
#include <string>

inline std::string ShippedTable(const std::string& name) {
  std::ifstream file(std::string(TAVRIN_SOURCE_DIR) + "/dats/datfiles/atomdata/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

#pragma once
// The settings of a session under write_fault_shim in which every open for reading in the folder
// fails from the moment the file `from` exists until the file `until` exists.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/write_fault_shim.h"

inline std::vector<std::string> ReadFaultEnvironment(const std::filesystem::path& folder, const std::string& from,
                                                     const std::string& until) {
  return {std::string("LD_PRELOAD=") + WRITE_FAULT_SHIM,
          std::string(FaultFolderVariable) + "=" + std::filesystem::canonical(folder).string(),
          std::string(ReadFaultFromVariable) + "=" + from, std::string(ReadFaultUntilVariable) + "=" + until};
}

// The chemicals database reader over any bytes: the record index and heads found by the scan cut
// into small chunks and blocks (read by several threads) must be those of one plain pass over the
// whole file, and every record a plain step loads must hold, on its name line, the name its head
// gave the name list. The plain pass takes LF, CR LF and a lone CR as line ends, a leading UTF-8
// byte-order mark as no part of the text, converts a file that is UTF-8 throughout and drops NUL
// bytes, as every table of the program is read.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chemicals_database/model/database_engine.h"
#include "chemicals_database/model/record_heads.h"
#include "chemicals_database/model/record_index.h"
#include "chemicals_database/model/record_scan.h"
#include "engine/settings/settings.h"
#include "fuzz/work_folder.h"
#include "platform/services/text_file.h"

namespace {

constexpr const char* DiskPath = "dats/datfiles/atomdata/database.dat";
constexpr const char* ProgramPath = "dats\\datfiles\\atomdata\\database.dat";

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

struct PlainScan {
  std::vector<std::size_t> separators;
  std::vector<std::string> heads;
  // Whether a record's name line is whole in its head: a head keeps LineKept bytes of a line,
  // which NUL bytes may fill before a name begins.
  std::vector<bool> nameLineWhole;
  // The records a plain step shows: those with a line SkDef.
  std::vector<int> stepped;
  bool terminated = false;
  bool utf8 = false;
  bool holdsCr = false;
};

// The lines of a record's bytes, each without its line end.
std::vector<std::string_view> LinesOf(std::string_view bytes) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = at;
    while (end < bytes.size() && !IsLineEnd(bytes[end])) ++end;
    lines.push_back(bytes.substr(at, end - at));
    at = end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

// A head line as the heads keep it: at most LineKept bytes, not ending inside a UTF-8 character.
std::string_view KeptLine(std::string_view line) {
  if (line.size() <= RecordHeads::LineKept) return line;
  std::size_t keep = RecordHeads::LineKept;
  for (int back = 0; back < 3 && keep > 0 && IsUtf8Continuation(line[keep]); ++back) --keep;
  return line.substr(0, keep);
}

PlainScan ScanPlainly(std::string_view bytes) {
  PlainScan plain;
  const std::size_t first = bytes.starts_with(platform::Utf8ByteOrderMark) ? platform::Utf8ByteOrderMark.size() : 0;
  for (std::size_t at = first; at < bytes.size(); ++at)
    if (bytes[at] == '\\' && (at == first || IsLineEnd(bytes[at - 1]))) plain.separators.push_back(at);
  const std::string_view text = bytes.substr(first);
  const auto converted = platform::ProgramTextFromUtf8(text);
  plain.utf8 = converted.has_value() && platform::HoldsBytesBeyondAscii(text);
  plain.holdsCr = text.find('\r') != std::string_view::npos;
  for (std::size_t n = 0; n < plain.separators.size(); ++n) {
    const std::size_t end = n + 1 < plain.separators.size() ? plain.separators[n + 1] : bytes.size();
    const std::vector<std::string_view> lines = LinesOf(bytes.substr(plain.separators[n], end - plain.separators[n]));
    std::string head;
    for (const int line : HeadKeptLines)
      if (static_cast<std::size_t>(line) <= lines.size()) (head += KeptLine(lines[line - 1])) += '\n';
    plain.heads.push_back(platform::ProgramTextOfPart(std::move(head), plain.utf8));
    plain.nameLineWhole.push_back(lines.size() < NameLine || lines[NameLine - 1].size() <= RecordHeads::LineKept);
    if (lines.size() >= static_cast<std::size_t>(SkDef)) plain.stepped.push_back(static_cast<int>(n) + 1);
  }
  if (!plain.separators.empty()) plain.terminated = LinesOf(bytes.substr(plain.separators.back())).size() == 1;
  return plain;
}

bool SameScan(const RecordScan& scan, const PlainScan& plain) {
  if (scan.separators != plain.separators || scan.terminated != plain.terminated || scan.utf8 != plain.utf8 ||
      scan.lineEndsOtherThanLf != plain.holdsCr || scan.heads.Count() != plain.heads.size())
    return false;
  for (std::size_t n = 0; n < plain.heads.size(); ++n)
    if (scan.heads.Head(n) != plain.heads[n]) return false;
  return true;
}

// Each run writes the file anew: a time of its own keeps the index of an earlier input from
// standing for it.
void WriteDatabaseFile(std::string_view bytes) {
  static std::int64_t runs = 0;
  ++runs;
  WriteBytes(DiskPath, bytes);
  const timespec times[2] = {{runs / 1000000000, runs % 1000000000}, {runs / 1000000000, runs % 1000000000}};
  utimensat(AT_FDCWD, DiskPath, times, 0);
}

// Steps from the first record to the last, as the window's ">" does.
bool StepsLoadTheNamesTheHeadsGive(const DatabaseFile& file, const PlainScan& plain) {
  ChemDbState = ChemDbCursor{};
  ChemDbResetCursor();
  for (const int record : plain.stepped) {
    if (ChemDbRun(LanguageCode, "s ") != ChemDbDone || ChemDbState.RecordIndex != record) return false;
    const std::string& name = ChemDbRecord.slots[NameLine];
    if (plain.nameLineWhole[static_cast<std::size_t>(record) - 1] && name != file.Name(record).substr(0, ChemDbSlotLimit))
      return false;
    if (std::ranges::any_of(ChemDbRecord.slots, [](const std::string& slot) { return slot.find('\0') != std::string::npos; }) ||
        SafetyDataText.find('\0') != std::string::npos)
      return false;
  }
  return ChemDbRun(LanguageCode, "s ") == ChemDbNothingFound && ChemDbState.FileIndex == 0;
}

bool InputHolds(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return true;
  const ScanCuts cuts{std::size_t{1} + data[0] % 64, std::size_t{16} + (data[0] / 64) * 16, 1u + data[1] % 4};
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  WriteDatabaseFile(bytes);
  const PlainScan plain = ScanPlainly(bytes);

  const int descriptor = open(DiskPath, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const std::optional<RecordScan> chunked = ScanRecordFile(descriptor, bytes.size(), cuts);
  close(descriptor);
  if (!chunked || !SameScan(*chunked, plain)) return false;

  const std::optional<DatabaseFile> file = DatabaseFile::Open(ProgramPath);
  if (!file || file->SeparatorCount() != static_cast<int>(plain.separators.size())) return false;
  return StepsLoadTheNamesTheHeadsGive(*file, plain);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  MakeFuzzWorkFolder();
  SkDef = 2;  // as the database window sets it
  CheckInFuzzWorkFolder([] {
    WriteBytes("dats/opendats.dat", std::string(ProgramPath) + "\n");
    return true;
  });
  return 0;
}

// Byte 0: the chunk size (1 to 64 bytes) and the block size (16 to 64 bytes); byte 1: the threads
// (1 to 4); the rest is the database file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckInFuzzWorkFolder([&] { return InputHolds(data, size); });
  return 0;
}

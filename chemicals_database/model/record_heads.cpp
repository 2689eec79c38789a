#include "chemicals_database/model/record_heads.h"

#include <algorithm>

#include "chemicals_database/model/parallel_parts.h"
#include "platform/services/text_file.h"

namespace {

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The part of a line's bytes to keep after `taken` bytes of it were seen: up to LineKept in all,
// not ending inside a UTF-8 character (at most three bytes given back for it).
std::string_view KeptPart(std::string_view piece, std::size_t taken) {
  if (taken >= RecordHeads::LineKept) return {};
  const std::size_t room = RecordHeads::LineKept - taken;
  if (piece.size() <= room) return piece;
  std::size_t keep = room;
  for (int back = 0; back < 3 && keep > 0 && IsUtf8Continuation(piece[keep]); ++back) --keep;
  return piece.substr(0, keep);
}

constexpr int LastKeptLine = HeadKeptLines.back();

constexpr std::array<bool, LastKeptLine + 1> KeptLineFlags = [] {
  std::array<bool, LastKeptLine + 1> flags{};
  for (const int line : HeadKeptLines) flags[static_cast<std::size_t>(line)] = true;
  return flags;
}();

bool IsKept(int line) { return line >= 1 && line <= LastKeptLine && KeptLineFlags[static_cast<std::size_t>(line)]; }

}  // namespace

int HeadPlaceOfLine(int line) {
  for (std::size_t place = 0; place < HeadKeptLines.size(); ++place)
    if (HeadKeptLines[place] == line) return static_cast<int>(place);
  return -1;
}

void RecordHeads::Begin() {
  End();
  open_ = true;
  line_ = 1;
  lineTaken_ = 0;
  afterCr_ = false;
}

void RecordHeads::Take(std::string_view bytes) {
  if (bytes.empty()) return;
  std::size_t at = 0;
  if (afterCr_ && bytes.front() == '\n') at = 1;
  afterCr_ = false;
  while (line_ != 0 && at < bytes.size()) {
    at = TakePlainLines(bytes, at);
    if (line_ == 0 || at == bytes.size()) return;
    const std::size_t end = std::min(platform::FindLineEnd(bytes, at), bytes.size());
    if (IsKept(line_)) heads_ += KeptPart(bytes.substr(at, end - at), lineTaken_);
    lineTaken_ += end - at;
    if (end == bytes.size()) return;
    EndLine();
    at = end + 1;
    if (bytes[end] == '\r') {
      if (at == bytes.size()) afterCr_ = true;
      else if (bytes[at] == '\n') ++at;
    }
  }
}

// Most lines are short and ended by LF: a kept one is kept as it stands, the others passed over.
std::size_t RecordHeads::TakePlainLines(std::string_view bytes, std::size_t at) {
  if (lineTaken_ != 0) return at;
  while (line_ != 0) {
    const std::size_t lineEnd = platform::FindLineEnd(bytes, at);
    if (lineEnd == std::string_view::npos || bytes[lineEnd] != '\n' || lineEnd - at > LineKept) break;
    if (IsKept(line_)) heads_.append(bytes.data() + at, lineEnd + 1 - at);
    at = lineEnd + 1;
    NextLine();
  }
  return at;
}

void RecordHeads::EndLine() {
  if (IsKept(line_)) heads_ += '\n';
  lineTaken_ = 0;
  NextLine();
}

void RecordHeads::NextLine() { line_ = line_ == LastKeptLine ? 0 : line_ + 1; }

void RecordHeads::End() {
  if (!open_) return;
  if (line_ != 0 && lineTaken_ > 0) EndLine();
  ends_.push_back(heads_.size());
  open_ = false;
}

RecordHeads RecordHeads::Joined(std::vector<RecordHeads>&& parts) {
  if (parts.size() == 1) return std::move(parts.front());
  std::vector<std::size_t> firstBytes;
  std::vector<std::size_t> firstHeads;
  std::size_t bytes = 0;
  std::size_t heads = 0;
  for (const RecordHeads& part : parts) {
    firstBytes.push_back(bytes);
    firstHeads.push_back(heads);
    bytes += part.heads_.size();
    heads += part.ends_.size();
  }
  RecordHeads joined;
  joined.heads_.resize(bytes);
  joined.ends_.resize(heads);
  DoPartsInParallel(parts.size(), 0, [&](std::size_t n) {
    const RecordHeads& part = parts[n];
    std::copy(part.heads_.begin(), part.heads_.end(), joined.heads_.begin() + static_cast<std::ptrdiff_t>(firstBytes[n]));
    std::transform(part.ends_.begin(), part.ends_.end(), joined.ends_.begin() + static_cast<std::ptrdiff_t>(firstHeads[n]),
                   [&](std::size_t end) { return firstBytes[n] + end; });
  });
  return joined;
}

void RecordHeads::MakeProgramText(bool fromUtf8) {
  std::string converted;
  converted.reserve(heads_.size());
  std::size_t begin = 0;
  for (std::size_t& end : ends_) {
    const std::string_view head = std::string_view(heads_).substr(begin, end - begin);
    begin = end;
    const auto text = fromUtf8 ? platform::ProgramTextFromUtf8(head) : std::nullopt;
    const std::size_t start = converted.size();
    converted += text ? std::string_view(*text) : head;
    converted.erase(std::remove(converted.begin() + static_cast<std::ptrdiff_t>(start), converted.end(), '\0'),
                    converted.end());
    end = converted.size();
  }
  heads_ = std::move(converted);
}

std::string_view RecordHeads::Head(std::size_t n) const {
  if (n >= ends_.size()) return {};
  const std::size_t begin = n == 0 ? 0 : ends_[n - 1];
  return std::string_view(heads_).substr(begin, ends_[n] - begin);
}

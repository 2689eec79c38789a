#pragma once
// One record-table editor as the two-instance test edits it: how it opens on its shipped table,
// and the field each session changes in the first record before "Replace" keeps its key. The rows
// of editors whose control ids clash with others' are made in files of their own.
#include <string>
#include <vector>

struct SameKeyReplace {
  const char* editor;
  std::string open;
  std::string close;
  const char* table;
  int listId;
  int replaceId;
  int secondField;
  const char* secondValue;
  int firstField;
  const char* firstValue;
};

SameKeyReplace NamesAndFormulasReplace();
// The experiment store and the MS, 1H NMR and IR tables.
std::vector<SameKeyReplace> SpectroscopyReplaces();

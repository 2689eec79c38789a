#include "chemicals_database/model/phrase_text.h"

const std::vector<PhraseCategory>& PhraseCategories() {
  static const std::vector<PhraseCategory> categories = {
      {PhraseKind::Risk, "DATS\\datfiles\\fastedit\\rsetn.dat"},
      {PhraseKind::Safety, "DATS\\datfiles\\fastedit\\ssetn.dat"},
      {PhraseKind::Danger, "DATS\\datfiles\\fastedit\\fare.dat"},
      {PhraseKind::HealthHazard, "DATS\\datfiles\\fastedit\\hfare.dat"},
      {PhraseKind::Storage, "DATS\\datfiles\\fastedit\\lagring.dat"},
      {PhraseKind::Disposal, "DATS\\datfiles\\fastedit\\destruer.dat"},
      {PhraseKind::FirstAid, "DATS\\datfiles\\fastedit\\fhjelp.dat"},
      {PhraseKind::FireHazard, "DATS\\datfiles\\fastedit\\bfare.dat"},
      {PhraseKind::Preventive, "DATS\\datfiles\\fastedit\\ftiltak.dat"},
  };
  return categories;
}

const PhraseCategory& PhraseCategoryOf(int number) {
  for (const PhraseCategory& category : PhraseCategories()) {
    if (static_cast<int>(category.kind) == number && number >= 1) return category;
  }
  return PhraseCategories().front();
}

ComposedPhrases ComposePhraseText(const std::vector<std::string>& phrases) {
  ComposedPhrases composed;
  for (const std::string& phrase : phrases) {
    if (composed.text.size() + phrase.size() > PhraseTextLimit) {
      composed.overflow = true;
    } else {
      composed.text += phrase;
    }
  }
  return composed;
}

std::optional<int> NewPhrasePlace(int count, const std::vector<int>& selected, bool before) {
  if (count == 0) return 0;
  if (selected.size() != 1) return std::nullopt;
  return before ? selected.front() : selected.front() + 1;
}

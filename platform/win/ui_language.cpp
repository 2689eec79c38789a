#include "platform/win/ui_language.h"

namespace {

UiLanguage& Language() {
  static UiLanguage language = UiLanguage::Norwegian;
  return language;
}

}  // namespace

void SetUiLanguage(UiLanguage language) { Language() = language; }

UiLanguage CurrentUiLanguage() { return Language(); }

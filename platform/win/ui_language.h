#pragma once
// The language of the layer's own texts, such as an edit field's menu: the program's language,
// which the program sets; Norwegian until it does.
enum class UiLanguage { Norwegian, English };

void SetUiLanguage(UiLanguage language);
UiLanguage CurrentUiLanguage();

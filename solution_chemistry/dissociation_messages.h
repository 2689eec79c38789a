#pragma once
// The message box of the solubility and weak acid/base windows and their editors.
#include <string>

#include "platform/win/cwnd.h"
#include "solution_chemistry/model/dissociation_texts.h"

// One message box with the caption "TAVRIN" and an OK button, owned by the window.
void ShowDissociationMessage(CWnd& owner, const std::string& text);
// The same with one of the shared messages, in the language of the settings.
void ShowDissociationMessage(CWnd& owner, DissociationText text);

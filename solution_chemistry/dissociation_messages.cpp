#include "solution_chemistry/dissociation_messages.h"

#include "engine/settings/settings.h"
#include "platform/win/message_box.h"
#include "runtime/resource_message.h"

void ShowDissociationMessage(CWnd& owner, const std::string& text) {
  ::MessageBox(owner.m_hWnd, text.c_str(), MessageCaption, MB_OK);
}

void ShowDissociationMessage(CWnd& owner, DissociationText text) {
  ShowDissociationMessage(owner, DissociationMessageText(text, LanguageIs(EnglishLanguage)));
}

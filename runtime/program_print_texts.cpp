#include "runtime/program_print_texts.h"

#include "engine/settings/settings.h"
#include "runtime/resource_message.h"

PrintTexts ProgramPrintTexts() {
  PrintTexts texts;
  texts.messageCaption = MessageCaption;
  if (LanguageCode != NorwegianLanguage) return texts;
  texts.caption = "Skriv ut";
  texts.setupCaption = "Utskriftsoppsett";
  texts.printerLabel = "Skriver:";
  texts.fileNameLabel = "Filnavn:";
  texts.cancel = "Avbryt";
  texts.pdfFile = "PDF-fil";
  texts.noFileName = "Skriv navnet p\xE5 PDF-filen det skal skrives ut til.";
  texts.fileIsFolder = "%1 er en mappe; skriv navnet p\xE5 en fil.";
  texts.folderNotWritable = "PDF-filen kan ikke skrives: mappen %1 finnes ikke eller kan ikke skrives i.";
  texts.replaceFile = "%1 finnes fra f\xF8r.\nVil du erstatte den?";
  texts.fileNotWritten = "Siden kunne ikke skrives til %1:\n%2.";
  texts.queueFileNotWritten = "Siden for skriveren %1 kunne ikke skrives:\n%2.";
  texts.notSentToPrinter = "Siden kunne ikke sendes til skriveren %1:\n%2";
  texts.lpMissing = "lp, som sender sider til skrivere, ble ikke funnet.";
  texts.lpSilent = "lp svarte ikke.";
  texts.lpFailed = "lp sluttet med kode %1.";
  return texts;
}

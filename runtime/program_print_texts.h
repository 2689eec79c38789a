#pragma once
// The print dialog's texts and those of its messages in the program's language, under the
// program's caption.
#include "platform/printing/print_texts.h"

PrintTexts ProgramPrintTexts();

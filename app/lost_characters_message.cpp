#include "app/lost_characters_message.h"

#include <string>

#include "engine/settings/settings.h"
#include "platform/services/text_file.h"
#include "platform/win/message_box.h"
#include "platform/win/window_api.h"
#include "runtime/resource_message.h"

namespace {

std::string LostCharactersText(std::string_view programPath, std::size_t line) {
  const std::string file(programPath);
  const std::string number = std::to_string(line);
  if (LanguageCode == EnglishLanguage)
    return "CHARACTER ERROR\n\nThe file " + file + "\nholds characters that the program cannot show (the first in line " +
           number + ").\nThey are read as '?'.";
  return "TEGNFEIL\n\nFilen " + file + "\nhar tegn som programmet ikke kan vise (det f\xF8rste i linje " + number +
         ").\nDe leses som '?'.";
}

}  // namespace

void InstallLostCharactersMessage() {
  platform::SetLostCharactersReporter([](std::string_view programPath, std::size_t line) {
    ::MessageBox(::GetActiveWindow(), LostCharactersText(programPath, line).c_str(), MessageCaption,
                 MB_OK | MB_ICONEXCLAMATION);
  });
}

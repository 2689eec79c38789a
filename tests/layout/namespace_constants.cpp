#include "tests/layout/namespace_constants.h"

#include <algorithm>
#include <optional>
#include <regex>

namespace {

// The text with its comments and preprocessor lines blanked out, line breaks kept.
std::string WithoutCommentsAndDirectives(std::string_view text) {
  std::string out(text);
  char quote = 0;
  bool lineStart = true;
  const auto blank = [&](std::size_t from, std::size_t end) {
    for (std::size_t k = from; k < std::min(end, out.size()); ++k) {
      if (out[k] != '\n') out[k] = ' ';
    }
  };
  for (std::size_t i = 0; i < out.size(); ++i) {
    const char c = out[i];
    if (quote) {
      if (c == '\\')
        ++i;
      else if (c == quote)
        quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (out.compare(i, 2, "//") == 0 || (c == '#' && lineStart)) {
      blank(i, out.find('\n', i));
    } else if (out.compare(i, 2, "/*") == 0) {
      const std::size_t end = out.find("*/", i + 2);
      blank(i, end == std::string::npos ? end : end + 2);
    }
    if (out[i] == '\n')
      lineStart = true;
    else if (out[i] != ' ' && out[i] != '\t')
      lineStart = false;
  }
  return out;
}

std::string Squeezed(const std::string& text) {
  static const std::regex space(R"(\s+)");
  const std::string one = std::regex_replace(text, space, " ");
  const std::size_t first = one.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return one.substr(first, one.find_last_not_of(' ') - first + 1);
}

// `statement` (without its ';') read as a constant's definition: its name, and its type and value.
std::optional<std::pair<std::string, std::string>> AsConstant(const std::string& statement) {
  static const std::regex declarator(
      R"(^((?:(?:inline|static|constexpr|const) )+)(.*[^\w])?([A-Za-z_]\w*) ?(\[[^\]]*\])?$)");
  const std::string text = Squeezed(statement);
  const std::size_t initializer = text.find_first_of("={");
  if (initializer == std::string::npos) return std::nullopt;
  const std::string head = Squeezed(text.substr(0, initializer));
  std::smatch match;
  if (head.find('(') != std::string::npos || !std::regex_match(head, match, declarator) ||
      match[1].str().find("const") == std::string::npos) {
    return std::nullopt;
  }
  static const std::regex linkage(R"((inline|static) )");
  const std::string type = Squeezed(std::regex_replace(match[1].str(), linkage, "") + match[2].str()) + match[4].str();
  const std::string value = Squeezed(text.substr(initializer + (text[initializer] == '=' ? 1 : 0)));
  return std::pair{match[3].str(), type + " = " + value};
}

}  // namespace

std::vector<ConstantDefinition> NamespaceScopeConstants(std::string_view header) {
  static const std::regex namespaceOpening(R"(^\s*(?:inline\s+)?namespace\s*([\w:]*)\s*$)");
  const std::string text = WithoutCommentsAndDirectives(header);
  std::vector<ConstantDefinition> found;
  // One entry per open brace: the namespace's name ("" when unnamed), or nothing for any other brace.
  std::vector<std::optional<std::string>> scopes;
  const auto atNamespaceScope = [&] {
    return std::ranges::all_of(scopes, [](const auto& scope) { return scope && !scope->empty(); });
  };
  std::string statement;
  int statementLine = 1;
  int line = 1;
  int initializerDepth = 0;  // open braces of a constant's initializer, which stay in its statement
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (statement.find_first_not_of(" \t\n") == std::string::npos) statementLine = line;
    if (c == '\n') ++line;
    if (c == '"' || c == '\'') {
      const std::size_t start = i;
      for (++i; i < text.size() && text[i] != c; ++i) {
        if (text[i] == '\\') ++i;
      }
      statement.append(text, start, i - start + 1);
    } else if (initializerDepth > 0) {
      statement += c;
      initializerDepth += c == '{' ? 1 : c == '}' ? -1 : 0;
    } else if (c == '{' && atNamespaceScope() && AsConstant(statement + c)) {
      statement += c;
      initializerDepth = 1;
    } else if (c == '{') {
      std::smatch match;
      if (std::regex_match(statement, match, namespaceOpening)) {
        scopes.emplace_back(match[1].str());
      } else {
        scopes.emplace_back(std::nullopt);
      }
      statement.clear();
    } else if (c == '}') {
      if (!scopes.empty()) scopes.pop_back();
      statement.clear();
    } else if (c == ';') {
      const auto constant = atNamespaceScope() ? AsConstant(statement) : std::nullopt;
      if (constant) {
        std::string name;
        for (const auto& scope : scopes) name += *scope + "::";
        found.push_back({name + constant->first, constant->second, statementLine});
      }
      statement.clear();
    } else {
      statement += c;
    }
  }
  return found;
}

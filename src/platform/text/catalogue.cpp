#include "platform/text/catalogue.h"

#include "platform/text/strings.h"

namespace drovik {
namespace {

// Appends what stands between the line's first and last quotation marks.
void AppendQuoted(std::string_view line, std::string& text) {
  const std::size_t last = line.rfind('"');
  if (last == line.npos) return;
  for (std::size_t i = line.find('"') + 1; i < last; ++i) {
    const bool escaped = line[i] == '\\' && i + 1 < last;
    if (escaped) ++i;
    text += escaped && line[i] == 'n' ? '\n' : line[i];
  }
}

}  // namespace

Catalogue ParseCatalogue(std::string_view po) {
  Catalogue catalogue;
  std::string key;
  std::string* field = &key;
  for (std::string_view line : Split(po, '\n')) {
    line = Trim(line);
    if (line.starts_with("msgid ")) {
      key.clear();
      field = &key;
    } else if (line.starts_with("msgstr ")) {
      field = &catalogue[key];
    } else if (!line.starts_with('"')) {
      continue;
    }
    AppendQuoted(line, *field);
  }
  catalogue.erase("");  // the file's header
  return catalogue;
}

}  // namespace drovik

#include "platform/text/catalogue.h"

#include "platform/text/strings.h"

namespace drovik {
namespace {

// Appends what stands between the line's first and last quotation marks. It goes a run at a time
// between escapes rather than a character at a time, which the browser's first compilation of the
// program makes slow.
void AppendQuoted(std::string_view line, std::string& text) {
  const std::size_t first = line.find('"');
  const std::size_t last = line.rfind('"');
  if (first == last) return;
  std::string_view quoted = line.substr(first + 1, last - first - 1);
  // A backslash that ends the text escapes nothing.
  for (auto at = quoted.find('\\'); at != quoted.npos && at + 1 < quoted.size();
       at = quoted.find('\\')) {
    text.append(quoted.substr(0, at)) += quoted[at + 1] == 'n' ? '\n' : quoted[at + 1];
    quoted.remove_prefix(at + 2);
  }
  text.append(quoted);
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

/*
 * Reads a TOML file into flat settings, where each value is a text under a dotted key. The text is
 * parsed, the types of a few top-level keys are checked while they are still known, and then the
 * tree is flattened. Problems in the content are reported through Reject with file and line.
 */
#include "hosts/desktop/storage/settings_file.h"

#include <toml++/toml.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "hosts/desktop/file_assets.h"

namespace drovik {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Reject(const fs::path& file, const toml::source_region& where,
                         std::string_view problem) {
  std::string line =
      file.string() + ":" + std::to_string(where.begin.line) + ": " + std::string(problem);
  // A parser's message may span lines, and the caller is promised one.
  std::ranges::replace(line, '\n', ' ');
  throw std::runtime_error(line);
}

// Once flattened everything is text, and a value of the wrong type would pass unnoticed.
void CheckTypes(const fs::path& file, const toml::table& root) {
  for (const std::string key : {"debug", "mouse_as_touch"}) {
    // A key that is absent passes; only a present one of the wrong type is refused.
    const toml::node* node = root.get(key);
    if (node && !node->is_boolean()) Reject(file, node->source(), key + " must be true or false");
  }
  for (const std::string key : {"time_server", "games_service_folder"}) {
    const toml::node* node = root.get(key);
    if (node && !node->is_string()) Reject(file, node->source(), key + " must be a quoted text");
  }
}

// Walks the tree and joins names and array positions with dots: b = [10, 20] in table a becomes
// a.b.0 = 10 and a.b.1 = 20. An empty table or array leaves no setting.
void Flatten(const toml::node& node, const std::string& key, Settings& settings) {
  const std::string prefix = key.empty() ? "" : key + ".";
  if (const toml::table* table = node.as_table()) {
    for (const auto& [name, child] : *table) {
      Flatten(child, prefix + std::string(name.str()), settings);
    }
  } else if (const toml::array* array = node.as_array()) {
    for (std::size_t i = 0; i < array->size(); ++i) {
      Flatten((*array)[i], prefix + std::to_string(i), settings);
    }
  } else if (const auto* text = node.as_string()) {
    // Taken as it is, because streaming the node would put quotes around it.
    settings.Set(key, text->get());
  } else {
    std::ostringstream written;
    node.visit([&](const auto& value) { written << value; });
    settings.Set(key, written.str());
  }
}

}  // namespace

Settings LoadSettings(const fs::path& data_folder, const fs::path& named) {
  const fs::path file = named.empty() ? data_folder / "settings.toml" : named;
  Settings settings;
  // Only the default file may be missing; one that was named must be readable.
  if (named.empty() && !fs::exists(file)) return settings;
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error("cannot read the settings file " + file.string());
  try {
    const toml::table root = toml::parse(*text);
    CheckTypes(file, root);
    Flatten(root, "", settings);
  } catch (const toml::parse_error& error) {
    Reject(file, error.source(), error.description());
  }
  return settings;
}

fs::path GamesServiceFolder(const fs::path& data_folder, const Settings& settings) {
  // An absolute setting replaces the data folder: with /d, sync gives /d/sync, but /mnt/sync stays
  // as it is.
  return data_folder / settings.Text("games_service_folder");
}

}  // namespace drovik

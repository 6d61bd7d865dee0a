/*
 * Turns events into lines of JSON and appends them to a log, which is trimmed first if the new
 * line would take it past its limit.
 */
#include "hosts/desktop/storage/file_analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "hosts/desktop/file_assets.h"

namespace drovik {
namespace {

using Json = nlohmann::ordered_json;

std::string Line(const Json& event) {
  // Line breaks inside a text come out escaped, so trimming can cut at any line break. Bytes that
  // are not UTF-8 are replaced instead of throwing.
  return event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void FileAnalytics::LogEvent(std::string_view name) {
  Append(Line({{"time", device_.Now().ToText()}, {"event", name}}));
}

void FileAnalytics::LogCustomEvent(std::string_view name, std::string_view parameter,
                                   double value) {
  Append(Line({{"time", device_.Now().ToText()},
               {"event", name},
               {"parameter", parameter},
               {"value", value}}));
}

void FileAnalytics::Append(const std::string& line) {
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(path_, missing);
  if (!missing && size + line.size() > most_bytes_) {
    const std::string old = ReadFile(path_).value_or("");
    // With a limit of 1000 and 990 bytes held, the search starts at 490, and what follows the next
    // line break stays.
    const auto cut = old.find('\n', old.size() - std::min(old.size(), most_bytes_ / 2));
    std::ofstream(path_) << (cut == old.npos ? "" : old.substr(cut + 1));
  }
  std::ofstream(path_, std::ios::app) << line;
}

}  // namespace drovik

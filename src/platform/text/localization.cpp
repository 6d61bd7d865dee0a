/*
 * Keeps one entry of kLanguages as current and reads its texts only when they are needed.
 * SetLanguage moves a pointer and tells the display, but leaves the catalogue alone. The next Find
 * or ReadTexts sees that the loaded language differs from the current one and reads the new file.
 */
#include "platform/text/localization.h"

#include <algorithm>

#include "platform/ports/assets.h"
#include "platform/ports/display.h"
#include "platform/text/strings.h"

namespace drovik {
namespace {

const Language* FindLanguage(std::string_view Language::*field, std::string_view value) {
  const auto found = std::ranges::find(kLanguages, value, field);
  return found == kLanguages.end() ? nullptr : &*found;
}

}  // namespace

std::string_view LanguageOfLocale(std::string_view locale) {
  std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  if (code == "zh") {
    const auto has = [locale](std::string_view part) { return locale.find(part) != locale.npos; };
    // An explicit script outweighs the region: "zh-Hans-HK" is simplified, "zh_HK" is traditional,
    // and a bare "zh" is simplified.
    const bool traditional = !has("Hans") && (has("Hant") || has("TW") || has("HK") || has("MO"));
    code = traditional ? "zh-TW" : "zh-CN";
  }
  const Language* language = FindLanguage(&Language::code, code);
  return language ? language->name : std::string_view();
}

std::string WithParameters(
    std::string text, std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  // The pairs are filled in order, each over the result of the one before.
  for (const auto& [name, value] : values) {
    text = Replace(text, std::string("{").append(name).append("}"), value);
  }
  return text;
}

bool Localization::HasLanguage(std::string_view name) {
  return FindLanguage(&Language::name, name) != nullptr;
}

bool Localization::SetLanguage(std::string_view name) {
  const Language* language = FindLanguage(&Language::name, name);
  if (!language) return false;
  current_ = language;
  display_.SetLanguage(language->code);
  return true;
}

void Localization::ReadTexts() {
  // The language is marked as loaded before the read, so a file that cannot be read is tried once
  // and not again on each Find.
  if (std::exchange(loaded_, current_) == current_) return;
  const std::string path = "text/" + std::string(current_->code) + ".po";
  catalogue_ = ParseCatalogue(assets_.ReadText(path).value_or(""));
}

// The pointer leads into catalogue_, so do not keep it across a change of language.
const std::string* Localization::Find(std::string_view term) {
  ReadTexts();
  const auto found = catalogue_.find(term);
  return found == catalogue_.end() ? nullptr : &found->second;
}

}  // namespace drovik

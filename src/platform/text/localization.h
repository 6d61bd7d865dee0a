#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/text/catalogue.h"

namespace drovik {

class Assets;
class Display;

struct Language {
  std::string_view name;
  std::string_view code;  // its texts are in text/<code>.po
  std::string_view own_name;
};

inline constexpr std::array<Language, 5> kLanguages{{
    {"English", "en", "English"},
    {"Korean", "ko", "한국어"},
    {"Japanese", "ja", "日本語"},
    {"Chinese (Simplified)", "zh-CN", "简体中文"},
    {"Chinese (Traditional)", "zh-TW", "繁體中文"},
}};

// The name of the language that suits a locale such as "ko_KR.UTF-8"; empty when none does.
std::string_view LanguageOfLocale(std::string_view locale);

// Fills the named parameters of a text: "Opens at {Name}".
std::string WithParameters(
    std::string text, std::initializer_list<std::pair<std::string_view, std::string_view>> values);

// The current language and its texts. It begins in English.
class Localization final {
 public:
  Localization(Assets& assets, Display& display) : assets_(assets), display_(display) {}

  const Language& current() const { return *current_; }
  static bool HasLanguage(std::string_view name);
  // False, changing nothing, for an unknown name.
  bool SetLanguage(std::string_view name);

  // Reads the current language's texts, unless they are read already. Find does it when first
  // needed; a host that spreads the start can have it done at a time of its choosing.
  void ReadTexts();
  const std::string* Find(std::string_view term);

 private:
  Assets& assets_;
  Display& display_;
  const Language* current_ = kLanguages.data();
  const Language* loaded_ = nullptr;  // the catalogue is read when first needed
  Catalogue catalogue_;
};

}  // namespace drovik

#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "hosts/desktop/desktop_display.h"
#include "hosts/headless/player.h"

namespace drovik {

// Carries out the commands that README.md, beside this file, describes.
class Driver final {
 public:
  Driver(Player& player, DesktopDisplay& display) : player_(player), display_(display) {}

  // One line of JSON, without its line break.
  std::string Answer(std::string_view line);
  // The game has quit, and takes no more commands.
  bool finished() const { return finished_; }

 private:
  using Json = nlohmann::ordered_json;

  // These throw std::invalid_argument, having done nothing, when they cannot be carried out.
  void Run(std::string_view command, std::string_view arguments, Json& answer);
  void Press(std::string_view target, double seconds);
  Json Get(std::string_view arguments);
  void Shot(std::string_view file);

  Json Screen();

  Player& player_;
  DesktopDisplay& display_;
  bool finished_ = false;
};

}  // namespace drovik

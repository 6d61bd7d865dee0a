#include "drive/driver.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "hosts/desktop/screenshot.h"

namespace drovik {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLongestWait = 366 * 24 * 3600;

using Halves = std::pair<std::string_view, std::string_view>;

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::invalid_argument(complaint);
}

std::string_view Stripped(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

Halves SplitAt(std::string_view text, std::size_t at) {
  if (at == text.npos) return {text, {}};
  return {Stripped(text.substr(0, at)), Stripped(text.substr(at))};
}

Halves SplitFirstWord(std::string_view text) {
  return SplitAt(text, text.find_first_of(kBlanks));
}

std::optional<double> Number(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

double Seconds(std::string_view text) {
  const double seconds = Number(text).value_or(-1);
  Require(seconds >= 0 && seconds <= kLongestWait, "expected seconds, from 0 up to a year");
  return seconds;
}

double Hundredths(float units) {
  return std::round(units * 100.0) / 100;
}

}  // namespace

std::string Driver::Answer(std::string_view line) {
  Json answer{{"ok", true}, {"problems", nullptr}};
  try {
    const auto [command, arguments] = SplitFirstWord(Stripped(line));
    Run(command, arguments, answer);
  } catch (const std::invalid_argument& error) {
    answer["ok"] = false;
    answer["error"] = error.what();
  }
  if (player_.engine().quit_requested()) {
    player_.engine().Quit();
    answer["quit"] = finished_ = true;
  }
  answer["problems"] = player_.TakeProblems();
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Driver::Run(std::string_view command, std::string_view arguments, Json& answer) {
  const auto is_bare = [&](std::string_view name) {
    Require(command != name || arguments.empty(), std::string(name) + " takes nothing after it");
    return command == name;
  };
  if (command == "wait") {
    player_.Wait(Seconds(arguments));
  } else if (command == "tap") {
    Press(arguments, 0);
  } else if (command == "hold") {
    const auto [target, seconds] = SplitAt(arguments, arguments.find_last_of(kBlanks));
    Press(target, Seconds(seconds));
  } else if (command == "get") {
    answer["value"] = Get(arguments);
  } else if (command == "shot") {
    Shot(arguments);
  } else if (is_bare("screen")) {
    answer["objects"] = Screen();
  } else if (is_bare("back")) {
    player_.Back();
  } else if (is_bare("background")) {
    player_.engine().GoToBackground();
  } else if (is_bare("quit")) {
    player_.engine().RequestQuit();
  } else {
    throw std::invalid_argument(
        "unknown command '" + std::string(command) +
        "'; try wait, tap, hold, back, background, quit, screen, get, shot");
  }
}

void Driver::Press(std::string_view target, double seconds) {
  Require(!target.empty(), "expected a name, or X and Y");
  const auto [first, second] = SplitFirstWord(target);
  const std::optional<double> x = Number(first);
  const std::optional<double> y = Number(second);
  if (x && y) {
    const Vec2 point{static_cast<float>(*x), static_cast<float>(*y)};
    Require(kCanvas.Contains(point), "that point is off the canvas, which is 600 by 1024");
    player_.Hold(point, seconds);
  } else if (!player_.Hold(target, seconds)) {
    const char* reason = player_.FindShown(target) ? " is shown, but a finger cannot press it"
                                                   : " is not on the screen";
    throw std::invalid_argument(std::string(target) + reason);
  }
}

Driver::Json Driver::Get(std::string_view arguments) {
  const auto [store, key] = SplitFirstWord(arguments);
  Require((store == "plain" || store == "second") && !key.empty(),
          "expected plain or second, then a key");
  const StoreId id = store == "plain" ? StoreId::Plain : StoreId::Second;
  const StoredValue* stored = player_.engine().preferences().store(id).Find(key);
  if (!stored) return nullptr;
  Json value = std::visit([](const auto& held) { return Json(held); }, *stored);
  // JSON has no such numbers, and null would say that the key is absent.
  if (const double real = value.is_number_float() ? value.get<double>() : 0; !std::isfinite(real)) {
    return std::isnan(real) ? "NaN" : real > 0 ? "Infinity" : "-Infinity";
  }
  return value;
}

void Driver::Shot(std::string_view file) {
  Require(!file.empty(), "expected the name of a file");
  Require(SaveScreenshot(display_, player_.Draw(), file), "cannot write " + std::string(file));
}

Driver::Json Driver::Screen() {
  Json objects = Json::array();
  for (const ScreenObject& object : player_.Screen()) {
    const Rect& rect = object.rect;
    objects.push_back({{"path", object.path},
                       {"rect",
                        {Hundredths(rect.left()), Hundredths(rect.bottom()), Hundredths(rect.width),
                         Hundredths(rect.height)}},
                       {"text", object.text},
                       {"shown", object.shown},
                       {"lines", object.lines},
                       {"pressable", object.pressable}});
  }
  return objects;
}

}  // namespace drovik

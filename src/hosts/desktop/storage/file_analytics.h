#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/ports/analytics.h"
#include "platform/ports/device.h"

namespace drovik {

// Appends each event to `analytics.jsonl` as a line of JSON. When the file reaches its limit, the
// older half is dropped. Nothing leaves the device.
class FileAnalytics final : public Analytics {
 public:
  FileAnalytics(const std::filesystem::path& folder, Device& device,
                std::uintmax_t most_bytes = 256 << 10)
      : path_(folder / "analytics.jsonl"), device_(device), most_bytes_(most_bytes) {}

  void LogEvent(std::string_view name) override;
  void LogCustomEvent(std::string_view name, std::string_view parameter, double value) override;

 private:
  void Append(const std::string& line);

  std::filesystem::path path_;
  Device& device_;
  std::uintmax_t most_bytes_;
};

}  // namespace drovik

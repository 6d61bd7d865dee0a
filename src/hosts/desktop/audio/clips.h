#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace drovik {

// One channel of sound, at the mixer's rate.
using Samples = std::vector<std::int16_t>;

// The same sound played `pitch` times as fast.
Samples Repitch(const Samples& samples, float pitch);

// Decodes clips when first wanted. Effects are small, and kept. A tune takes too long to decode
// within a frame, so it gets a thread, and it is dropped once nothing plays it.
class Clips final {
 public:
  explicit Clips(std::filesystem::path folder) : folder_(std::move(folder)) {}

  bool Has(std::string_view clip);
  // Null while it is being decoded; no samples when it cannot be. The mixer must be open.
  std::shared_ptr<Samples> Find(const std::string& clip);
  void DropIdleTunes();
  // Waits for any decoding to end.
  void Clear() { decoded_.clear(); }

 private:
  struct Decoding {
    std::shared_future<std::shared_ptr<Samples>> samples;
    bool is_tune = false;
    bool wanted = true;  // asked for since the last DropIdleTunes

    bool ready() const;
  };

  // None when it cannot start yet.
  std::optional<Decoding> StartDecoding(const std::string& clip) const;
  std::filesystem::path PathOf(std::string_view clip) const;

  std::filesystem::path folder_;
  std::map<std::string, bool, std::less<>> exists_;
  std::map<std::string, Decoding> decoded_;
};

}  // namespace drovik

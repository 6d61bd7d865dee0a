#include "hosts/desktop/audio/clips.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "hosts/desktop/handle.h"

namespace drovik {
namespace {

constexpr std::uintmax_t kLargestEffectFile = 32 << 10;

std::shared_ptr<Samples> Decode(const std::filesystem::path& path) {
  const Handle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(path.c_str()));
  if (!chunk) return std::make_shared<Samples>();
  const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
  return std::make_shared<Samples>(first, first + chunk->alen / sizeof(*first));
}

}  // namespace

Samples Repitch(const Samples& samples, float pitch) {
  const double step = std::clamp(pitch, 0.25f, 4.f);
  Samples result(static_cast<std::size_t>(static_cast<double>(samples.size()) / step));
  for (std::size_t i = 0; i < result.size(); ++i) {
    const double position = static_cast<double>(i) * step;
    const auto before = static_cast<std::size_t>(position);
    const std::size_t after = std::min(before + 1, samples.size() - 1);
    result[i] = static_cast<std::int16_t>(
        std::lerp(samples[before], samples[after], position - std::floor(position)));
  }
  return result;
}

bool Clips::Decoding::ready() const {
  return samples.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

bool Clips::Has(std::string_view clip) {
  auto found = exists_.find(clip);
  if (found == exists_.end()) {
    std::error_code error;
    found = exists_.emplace(clip, std::filesystem::is_regular_file(PathOf(clip), error)).first;
  }
  return found->second;
}

std::shared_ptr<Samples> Clips::Find(const std::string& clip) {
  Decoding& decoding = decoded_[clip];
  if (!decoding.samples.valid()) {
    std::error_code error;
    decoding.is_tune = std::filesystem::file_size(PathOf(clip), error) > kLargestEffectFile;
    decoding.samples = std::async(decoding.is_tune ? std::launch::async : std::launch::deferred,
                                  Decode, PathOf(clip));
  }
  decoding.wanted = true;
  return decoding.ready() ? decoding.samples.get() : nullptr;
}

void Clips::DropIdleTunes() {
  for (auto entry = decoded_.begin(); entry != decoded_.end();) {
    Decoding& decoding = entry->second;
    const bool idle = !std::exchange(decoding.wanted, false) && decoding.is_tune &&
                      decoding.ready() && decoding.samples.get().use_count() == 1;
    entry = idle ? decoded_.erase(entry) : std::next(entry);
  }
}

std::filesystem::path Clips::PathOf(std::string_view clip) const {
  return folder_ / (std::string(clip) + ".ogg");
}

}  // namespace drovik

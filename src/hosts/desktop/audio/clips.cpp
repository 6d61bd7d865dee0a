/*
 * Decodes .ogg files into 16-bit samples and caches them by name. Find starts the work on first
 * use, and both tunes from a thread and effects decoded on the spot end up as futures in decoded_.
 * Find also marks a clip as wanted and DropIdleTunes clears the mark, so a tune stays if it was
 * asked for since the last sweep or is still held elsewhere.
 */
#include "hosts/desktop/audio/clips.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include "hosts/desktop/handle.h"

namespace drovik {
namespace {

// In bytes: a larger file counts as a tune.
constexpr std::uintmax_t kLargestEffectFile = 32 << 10;

// The mixer's decoders share state of their own, and two threads decoding at once corrupt its heap.
std::mutex& DecoderLock() {
  static std::mutex lock;
  return lock;
}

// Call with the decoder lock held.
std::shared_ptr<Samples> Decode(const std::filesystem::path& path) {
  const Handle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(path.c_str()));
  if (!chunk) return std::make_shared<Samples>();
  const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
  // alen counts bytes, so 2000 of them make 1000 samples.
  return std::make_shared<Samples>(first, first + chunk->alen / sizeof(*first));
}

std::shared_ptr<Samples> DecodeTune(const std::filesystem::path& path) {
  const std::lock_guard lock(DecoderLock());
  return Decode(path);
}

}  // namespace

Samples Repitch(const Samples& samples, float pitch) {
  const double step = std::clamp(pitch, 0.25f, 4.f);
  Samples result(static_cast<std::size_t>(static_cast<double>(samples.size()) / step));
  for (std::size_t i = 0; i < result.size(); ++i) {
    // At pitch 1.5, result 3 lies at position 4.5, halfway between samples 4 and 5.
    const double position = static_cast<double>(i) * step;
    const auto before = static_cast<std::size_t>(position);
    // At a low pitch the last positions have no sample after them and repeat the final one. With
    // no samples the result is empty too, so the subtraction is never reached.
    const std::size_t after = std::min(before + 1, samples.size() - 1);
    result[i] = static_cast<std::int16_t>(
        std::lerp(samples[before], samples[after], position - std::floor(position)));
  }
  return result;
}

bool Clips::Decoding::ready() const {
  return samples.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

// The first answer is kept, so a file added or removed later goes unnoticed. An error counts as
// missing.
bool Clips::Has(std::string_view clip) {
  auto found = exists_.find(clip);
  if (found == exists_.end()) {
    std::error_code error;
    found = exists_.emplace(clip, std::filesystem::is_regular_file(PathOf(clip), error)).first;
  }
  return found->second;
}

std::shared_ptr<Samples> Clips::Find(const std::string& clip) {
  auto found = decoded_.find(clip);
  if (found == decoded_.end()) {
    std::optional<Decoding> started = StartDecoding(clip);
    // Nothing is cached here, so the next call tries again.
    if (!started) return nullptr;
    found = decoded_.emplace(clip, std::move(*started)).first;
  }
  Decoding& decoding = found->second;
  decoding.wanted = true;
  return decoding.ready() ? decoding.samples.get() : nullptr;
}

std::optional<Clips::Decoding> Clips::StartDecoding(const std::string& clip) const {
  Decoding decoding;
  std::error_code error;
  // If the size cannot be read, file_size returns the largest value, and the clip takes the tune's
  // path.
  decoding.is_tune = std::filesystem::file_size(PathOf(clip), error) > kLargestEffectFile;
  if (decoding.is_tune) {
    decoding.samples = std::async(std::launch::async, DecodeTune, PathOf(clip));
    return decoding;
  }
  // An effect is quick to decode, here and now; but while a tune is being decoded it waits for a
  // later frame rather than stall this one.
  const std::unique_lock lock(DecoderLock(), std::try_to_lock);
  if (!lock.owns_lock()) return std::nullopt;
  // A promise already fulfilled lets Find treat an effect like a finished tune.
  std::promise<std::shared_ptr<Samples>> decoded;
  decoded.set_value(Decode(PathOf(clip)));
  decoding.samples = decoded.get_future().share();
  return decoding;
}

void Clips::DropIdleTunes() {
  for (auto entry = decoded_.begin(); entry != decoded_.end();) {
    Decoding& decoding = entry->second;
    // ready() must come before get() and the erasing, as both would wait for the thread. A use
    // count of 1 means that only the future still holds the samples.
    const bool idle = !std::exchange(decoding.wanted, false) && decoding.is_tune &&
                      decoding.ready() && decoding.samples.get().use_count() == 1;
    entry = idle ? decoded_.erase(entry) : std::next(entry);
  }
}

std::filesystem::path Clips::PathOf(std::string_view clip) const {
  return folder_ / (std::string(clip) + ".ogg");
}

}  // namespace drovik

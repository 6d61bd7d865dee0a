/*
 * Get hands libcurl a transfer and returns; the network work is done in Poll, and a request's
 * completion is called from there even when it failed at once. Poll drives the shared multi
 * handle, tells the transfers which of them have ended, and calls their completions after taking
 * them off the list. WaitForActivity lets a caller sleep between polls.
 */
#include "hosts/desktop/curl_web.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "hosts/desktop/handle.h"

namespace drovik {

class CurlWeb::Transfer final {
 public:
  Transfer(CURLM* multi, const std::string& url, const Limits& limits, Completion done)
      : multi_(multi), most_bytes_(limits.body_bytes), done_(std::move(done)) {
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began with https may not be redirected to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a name lookup would hold the frame until the lookup ends.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // libcurl keeps this pointer, so a transfer must not move. The list holds it by unique_ptr,
    // and growing the list moves just the pointers.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // A transfer that could not be added gets no message from libcurl, so it counts as finished
    // and failed, and the next Poll reports it.
    finished_ = curl_multi_add_handle(multi_, easy) != CURLM_OK;
  }
  // This runs before the members are destroyed, so the handle leaves multi_ before easy_ cleans it
  // up.
  ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  void Hear(const CURLMsg& message) {
    if (message.msg != CURLMSG_DONE || message.easy_handle != easy_.get()) return;
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    finished_ = true;
    // Integer division accepts 200 to 299, so a 204 succeeds and a 404 gives nullopt, whatever its
    // body.
    succeeded_ = message.data.result == CURLE_OK && status / 100 == 2;
  }

  bool finished() const { return finished_; }
  void Complete() { done_(succeeded_ ? std::optional(std::move(body_)) : std::nullopt); }

 private:
  static std::size_t Receive(char* bytes, std::size_t /*unit*/, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // With the default limit of 4 << 20, a body of 4194304 bytes passes and one byte more does
    // not.
    if (transfer.body_.size() + count > transfer.most_bytes_) return 0;  // fails the transfer
    transfer.body_.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  Handle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  std::size_t most_bytes_;
  Completion done_;
  std::string body_;
  bool finished_ = false;
  bool succeeded_ = false;
};

CurlWeb::CurlWeb() = default;

CurlWeb::CurlWeb(Limits limits) : limits_(limits) {}

CurlWeb::~CurlWeb() {
  // The transfers go first, as their destructors still use multi_. Completions of unfinished
  // requests are not called.
  transfers_.clear();
  if (!multi_) return;
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void CurlWeb::Get(const std::string& url, Completion done) {
  if (!multi_ && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
  transfers_.push_back(std::make_unique<Transfer>(multi_, url, limits_, std::move(done)));
}

void CurlWeb::Poll() {
  if (!busy()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    for (const auto& transfer : transfers_) transfer->Hear(*message);
  }
  // Sorted out first, since a completion may make another request.
  std::vector<std::unique_ptr<Transfer>> finished;
  for (auto& transfer : std::exchange(transfers_, {})) {
    (transfer->finished() ? finished : transfers_).push_back(std::move(transfer));
  }
  for (const auto& transfer : finished) transfer->Complete();
}

void CurlWeb::WaitForActivity() {
  if (busy()) curl_multi_poll(multi_, nullptr, 0, /*timeout_ms=*/5, nullptr);
}

}  // namespace drovik

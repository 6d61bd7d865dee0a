#include "hosts/web/browser_web.h"

#include <utility>

#include "hosts/web/page.h"

namespace drovik {

void BrowserWeb::Get(const std::string& url, Completion done) {
  waiting_.emplace(page::StartRequest(url), std::move(done));
}

void BrowserWeb::Poll() {
  // A completion may make a new request, which then waits for the next frame.
  for (auto& [request, done] : std::exchange(waiting_, {})) {
    std::string body;
    const page::Answer answer = page::TakeAnswer(request, body);
    if (answer == page::Answer::Awaited) {
      waiting_.emplace(request, std::move(done));
    } else {
      done(answer == page::Answer::Arrived ? std::optional(std::move(body)) : std::nullopt);
    }
  }
}

bool BrowserWeb::IsReachable() {
  return page::IsReachable();
}

}  // namespace drovik

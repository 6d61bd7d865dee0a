#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/routine.h"

namespace drovik {

// A GET for a routine to wait on:
//   const WebRequest request(url);
//   co_await request.Finished();
//   if (request.body()) ...
class WebRequest final {
 public:
  explicit WebRequest(const std::string& url);

  Pause Finished() const { return {0, &answer_->finished}; }
  // Empty until it has finished, and after a failure.
  const std::optional<std::string>& body() const { return answer_->body; }

 private:
  struct Answer {
    bool finished = false;
    std::optional<std::string> body;
  };

  // Shared with the host's completion, which may come after the routine has ended.
  std::shared_ptr<Answer> answer_ = std::make_shared<Answer>();
};

}  // namespace drovik

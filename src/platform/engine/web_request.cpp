#include "platform/engine/web_request.h"

#include "platform/engine/services.h"
#include "platform/ports/web.h"

namespace drovik {

WebRequest::WebRequest(const std::string& url) {
  Host().web.Get(url, [answer = answer_](std::optional<std::string> body) {
    *answer = {true, std::move(body)};
  });
}

}  // namespace drovik

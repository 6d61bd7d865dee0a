#include "core/settings.h"

#include "core/ui/messages.h"
#include "platform/engine/services.h"
#include "platform/ports/settings.h"

namespace drovik {
namespace {

constexpr float kMessageSeconds = 2;

}  // namespace

std::string Setting::Text() const {
  return Host().settings.Text(key, fallback);
}

bool FollowLink(const std::string& url) {
  if (OpenLink(url)) return true;
  Messages::Instance()->ShowDefaultMessage(Tr(url.empty() ? "LinkNotSet" : "LinkFailed"),
                                           kMessageSeconds);
  return false;
}

}  // namespace drovik

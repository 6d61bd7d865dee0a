/*
 * Builds a mailto link whose subject and body are percent-encoded, and hands it to FollowLink.
 */
#include <cctype>

#include "core/settings.h"
#include "core/ui/market.h"
#include "platform/engine/services.h"
#include "platform/ports/device.h"

namespace drovik {

void Market::SendEmail() const {
  const DeviceInfo& device = Host().device.Info();
  const std::string subject = MyEscapeURL("[" + Tr("E13") + "]");
  // The subject is already escaped, so it is appended outside the call; a second pass would turn
  // "%5B" into "%255B".
  const std::string body =
      MyEscapeURL("- Version:" + device.app_version + "\n- Device Model:" + device.model +
                  "\n- OS:" + device.operating_system + "\n") +
      subject;
  const std::string address = settings::kSupportMail.Text();
  FollowLink(address.empty() ? "" : "mailto:" + address + "?subject=" + subject + "&body=" + body);
}

std::string Market::MyEscapeURL(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  constexpr std::string_view kSafeMarks = "-_.*";
  std::string escaped;
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    // Bytes from 128 up are escaped whatever the locale calls them, one escape per byte of a UTF-8
    // character.
    if ((byte < 128 && std::isalnum(byte)) || kSafeMarks.find(character) != kSafeMarks.npos) {
      escaped += character;
    } else {
      // "[" is 91, or 5 * 16 + 11, and becomes "%5B".
      escaped += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
  }
  return escaped;
}

}  // namespace drovik

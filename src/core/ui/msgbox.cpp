/*
 * Fills the message box's three texts and blanks them when it is disabled.
 */
#include "core/ui/msgbox.h"

#include "platform/text/strings.h"
#include "platform/widgets/text.h"

namespace drovik {

void Msgbox::SetTextUI(std::string new_subject, std::string new_body) {
  subject->SetText(std::move(new_subject));
  body->SetText(std::move(new_body));
}

void Msgbox::SetResult(std::string new_subject, std::string_view new_result) {
  subject->SetText(std::move(new_subject));
  result->SetText(std::string(Trim(new_result)));
}

void Msgbox::OnDisable() {
  SetTextUI({}, {});
  // SetTextUI does not touch the result line, so it is cleared separately.
  result->SetText({});
}

}  // namespace drovik

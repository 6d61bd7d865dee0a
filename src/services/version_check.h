#pragma once

#include <string>

#include "platform/engine/component.h"

namespace drovik {

class Text;

// At every scene start, offers an update when the game's store page shows another version.
class VersionCheck final : public Component, public Single<VersionCheck> {
 public:
  Wire<Text> _textVersion;

  void Call_PlayStoreVersionCheck() { StartRoutine(PlayStoreVersionCheck()); }
  // The update popup's button.
  void OpenStorePage() const;

 private:
  void OnCreate() override { ClaimSlot(*this); }
  void OnStart() override;
  Routine PlayStoreVersionCheck();
};

}  // namespace drovik

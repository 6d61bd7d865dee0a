#pragma once

#include <functional>

#include "platform/engine/component.h"

namespace drovik {

// Signs the player in to the games service, which carries the leaderboards and the cloud save. It
// does so by itself at every start, unless the player was signed out last time.
class AccountManager final : public Component, public Single<AccountManager> {
 public:
  static bool Connected();
  // Stores whether the player is signed in now, for the next start.
  static void RememberSignIn();

  // These two do nothing when already signed in. A refused sign-in drops the action.
  void SignIn() { SignInAction({}); }
  void SignInAction(std::function<void()> signInDelegate);
  // Runs `action` now, or after signing in.
  void WhenSignedIn(std::function<void()> action);

 private:
  void OnCreate() override { SetEnabled(ClaimSlot(*this)); }
  void OnStart() override;
  void OnBackground() override { RememberSignIn(); }
};

}  // namespace drovik

/*
 * Wraps the games service's sign-in and stores its latest state, which OnStart reads to decide
 * whether to sign in unasked.
 */
#include "services/account_manager.h"

#include "platform/engine/services.h"
#include "platform/ports/games_service.h"

namespace drovik {
namespace {

constexpr std::string_view kAgreeKey = "AgreeLogin";

}  // namespace

bool AccountManager::Connected() {
  return Host().games.IsSignedIn();
}

void AccountManager::RememberSignIn() {
  PlainStore().SetInt(kAgreeKey, Connected() ? 1 : 0);
  PlainStore().Flush();
}

void AccountManager::OnStart() {
  // The default of 1 means that the very first start tries to sign in.
  if (PlainStore().GetInt(kAgreeKey, 1) == 1) SignIn();
}

void AccountManager::SignInAction(std::function<void()> signInDelegate) {
  if (Connected()) return;
  Log("Connect");
  Host().games.SignIn(WhileAlive([action = std::move(signInDelegate)](bool signed_in) {
    if (signed_in && action) action();
    // Runs after a refusal too, storing 0, so the next start does not ask again.
    RememberSignIn();
  }));
}

void AccountManager::WhenSignedIn(std::function<void()> action) {
  if (Connected()) return action();
  SignInAction(std::move(action));
}

}  // namespace drovik

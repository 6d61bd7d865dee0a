#pragma once

#include <optional>
#include <string>

#include "platform/engine/component.h"

namespace drovik {

class Button;
class Text;
struct SavedGameInfo;

// The cloud panel, which keeps one copy of the game and its slots on the games service.
class CloudSave final : public Component {
 public:
  static constexpr const char* SAVE_NAME = "saveData";

  Wire<Object> confirmWin_save;
  Wire<Object> confirmWin_load;
  Wire<Object> saveOption;           // the popup around the panel
  Wire<Button> loadButtonFromCloud;  // disabled until a copy is known to exist
  // The confirming buttons, which are disabled while their transfer is under way.
  Wire<Button> savingBtn;
  Wire<Button> loadingBtn;
  Wire<Text> lastSaveTxt;

  // These check the network and sign in before they ask for confirmation.
  void OnClickSave();
  void OnClickLoad();
  void OnClickConfirmSave();
  void OnClickConfirmLoad();
  void OnClickConfirmCancel();
  // These start at once.
  void Save();
  void Load();

 private:
  void OnStart() override;
  void Fetch();
  void OnFetched(const std::optional<SavedGameInfo>& info);
  void AskToConfirm(Object& window);
  void OnWritten(bool written);
  void OnRead(const std::optional<std::string>& text);
  // Ends the transfer, and tells the player what went wrong.
  void Fail(std::string_view term);
  void EnableLoading(bool on);

  std::string savingBtnMsg;
  std::string loadingBtnMsg;
  bool fetched_ = false;
};

}  // namespace drovik

#include "screens/core/windows.h"

#include "core/game_manager.h"
#include "core/ui/active_false.h"
#include "core/ui/closers.h"
#include "core/ui/messages.h"
#include "core/ui/msgbox.h"
#include "core/ui/object_manager.h"
#include "core/ui/storage_watch.h"
#include "platform/engine/services.h"
#include "screens/kit/dialog.h"
#include "screens/kit/motion.h"
#include "screens/stage.h"
#include "tapping/alba20_msg.h"

namespace drovik {
namespace {

using namespace kit;

// It stops no touches: tapping goes on beneath it.
void AddMessageBoard(Stage& stage, Messages& messages) {
  Object& board = AddSlab(stage.overlay, "MessageBoard", {0, 348, 440, 92},
                          {.fill = kInk, .radius = 26, .outline = 3, .outline_color = kGold})
                      .object();
  board.Hide();
  board.Add<SpringUp>();
  messages.MessageBoard = board.Add<ActiveFalse>();
  messages.messageBoardText = AddText(board, "Message", board.box().Inset(10), Light(24));
}

// A dialog whose one button closes it.
Dialog AddAlert(Object& window, std::string title, std::string_view expression) {
  const Dialog dialog = AddDialog(window, std::move(title), expression);
  auto& closer = window.Add<JustClose>();
  closer.ActiveFalseObject = window;
  dialog.AddOnly(OPERATION(closer, ActiveOff), Tr("Shell_Ok"));
  return dialog;
}

void AddLackOfManaPopup(Stage& stage, Messages& messages) {
  Object& window = AddHidden(stage.windows, "LackOfMana");
  const Dialog dialog = AddAlert(window, Tr("LackOfMana_Title"), "sad");
  Object& message = dialog.message.object();
  message.position.y += 40;
  message.size.y -= 100;
  AddText(dialog.panel, "Hint", {message.position.x, -18, message.size.x, 84}, Soft(20),
          Tr("LackOfMana_Hint"));
  messages.obj_lackOfManaPopup = window;
  messages.txt_lackOfManaPopup_msg = dialog.message;
}

void AddMessageBox(Stage& stage) {
  Object& window = AddHidden(stage.windows, "Msgbox");
  auto& box = window.Add<Msgbox>();
  Game().msgBox = box;
  const Dialog dialog = AddDialog(window, Tr("Msgbox_Title"), "smile");
  // A message has either a body or a result, so the two share a place.
  Object& message = dialog.message.object();
  message.position.y -= 14;
  message.size.y -= 52;
  box.subject =
      AddText(dialog.panel, "Subject", {message.position.x, 116, message.size.x, 40}, Dark(28));
  box.body = dialog.message;
  box.result = AddText(message, "Result", message.box(), Dark(28));
  dialog.AddOnly(OPERATION(box, OnClickSetFalse), Tr("Shell_Ok"));
}

void AddRatePopup(Stage& stage, Messages& messages) {
  Object& window = AddHidden(stage.windows, "RatePopup");
  messages.ratePopup = window;
  const Dialog dialog = AddDialog(window, Tr("Rate_Title"), "love", Tr("Rate_Message"));
  Object& message = dialog.message.object();
  message.position.y -= 28;
  message.size.y -= 56;
  for (int star = 0; star < 5; ++star) {
    const float step = static_cast<float>(star);
    AddSprite(dialog.panel, "Star", {message.position.x + 52 * (step - 2), 110, 48, 48},
              "icons/star")
        .object()
        .Add<Bob>(4.0f, 1.4f, step / 5);
  }
  dialog.AddLeft(OPERATION(messages, HideRatePopup), kStone, Tr("Rate_Later"));
  dialog.AddRight(OPERATION(messages, RateGame), kGreen, Tr("Option_Rate"));
}

// Black and still, so that the screen draws little power.
void AddBatterySaver(Stage& stage, Messages& messages) {
  Object& window = AddSlab(stage.windows, "BatterySaver", kScreen, Flat(kBlack)).object();
  window.Hide();
  window.Add<Blocker>();
  messages.m_EconomizeWindow = window;

  constexpr Color kDim = Color::Hex(0x8a76ab);
  AddSprite(window, "Picture", {0, 150, 220, 220}, "options/sleeping_can");
  AddText(window, "Title", {0, -4, 520, 48}, {.size = 36, .color = kDim}, Tr("Battery_Title"));
  AddText(window, "Message", {0, -66, 460, 64}, {.size = 22, .color = kDim}, Tr("Battery_Message"));
  Button& wake = AddHotspot(window, OPERATION(messages, EconomizeWindowOff), {0, -200, 260, 72});
  wake.image = wake.object().Add<Image>(
      Slab{.fill = kBlack, .radius = 36, .outline = 3, .outline_color = kPlum});
  wake.label = AddText(wake.object(), "Label", {0, 0, 220, 48}, {.size = 26, .color = kDim},
                       Tr("Battery_Wake"));
  Clicky(wake);
}

void AddStorageAlert(Stage& stage) {
  auto& watch = stage.managers.Add<StorageWatch>();
  watch.window = AddHidden(stage.windows, "StorageAlert");
  watch.message = AddAlert(*watch.window, Tr("Storage_Title"), "worried").message;
}

}  // namespace

void BuildWindows(Stage& stage) {
  auto& messages = stage.windows.Add<Messages>();
  messages.SetCreationOrder(kMessagesOrder);
  messages.prefebContainer = stage.windows.AddChild("Spawned");

  auto& spawner = stage.managers.Add<ObjectManager>();
  spawner.messages = messages;
  spawner.treasureTrans = stage.treasure;

  AddMessageBoard(stage, messages);
  AddRatePopup(stage, messages);
  AddMessageBox(stage);
  AddLackOfManaPopup(stage, messages);
  AddBatterySaver(stage, messages);
  AddStorageAlert(stage);
}

void StackWindows(Stage& stage) {
  const Messages& messages = *stage.windows.Get<Messages>();
  const int front = static_cast<int>(stage.windows.children().size()) - 1;
  for (Object* window :
       {messages.prefebContainer.get(), &Game().alba20Msg->object(), messages.ratePopup.get(),
        &Game().msgBox->object(), messages.obj_lackOfManaPopup.get(),
        messages.m_EconomizeWindow.get(), stage.managers.Get<StorageWatch>()->window.get()}) {
    window->SetSiblingIndex(front);
  }
}

}  // namespace drovik

/*
 * Loads the dialogue when created and swaps picture, speaker and line as pages turn. OnCreate must
 * fill the per-page lists before OnEnable shows page 0.
 */
#include "dungeon/cartoon.h"

#include "platform/engine/services.h"
#include "platform/widgets/text.h"

namespace drovik {

void Cartoon::OnCreate() {
  for (int line = 1; line < _pageCount; ++line) _dialogues.push_back(Tr(Key(_id, line)));
  SetName();
  SetBG();
}

void Cartoon::OnEnable() {
  ShowPage(0);
  // Comes after ShowPage, which shows this button.
  obj_btnPrev->Hide();
  obj_btns->Show();
  obj_btnCancel->Hide();
}

void Cartoon::ShowPage(int pageIndex) {
  obj_btnPrev->Show();
  _pageIndex = pageIndex;

  const int picture = _pictureIndexs[pageIndex];
  const bool black = picture == kBlackPicture;
  if (picture_) picture_->Destroy();
  // Picture 1 is the first template, hence the minus one.
  picture_ = img_picture->Spawn(Key("Picture", picture), black ? _black : _pictures[picture - 1]);
  obj_blackText->SetShown(black);
  txt_characterName->SetText(_characters[pageIndex]);
  txt_dialogue->SetText(_dialogues[pageIndex]);
  pageShown.Raise(pageIndex);
}

void Cartoon::Previous() {
  if (_pageIndex > 0) ShowPage(_pageIndex - 1);
}

void Cartoon::Next() {
  if (_pageIndex >= LastPage()) return;
  ShowPage(_pageIndex + 1);
  if (_pageIndex == LastPage()) {
    obj_btnCancel->Show();
    obj_btns->Hide();
  }
}

}  // namespace drovik

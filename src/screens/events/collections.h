#pragma once

namespace drovik {

class NoticeController;
class Object;
struct Stage;

// The stories and their album, the inventory, the antiques and the achievements.
void BuildCollections(Stage& stage);

// Its parts.
void RegisterStories();
void BuildAlbum(Object& panel);
void BuildAntiques(Object& panel, Object& windows, NoticeController& notices);
// The templates of two popups.
void BuildInventory(Object& window);
void BuildAchievementBoard(Object& window);
void BuildAchievementItem(Object& row);

}  // namespace drovik

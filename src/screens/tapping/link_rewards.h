#pragma once

namespace drovik {

class Items;
class Object;

// Fills the shop's shelf with a row for each of the four link rewards.
void AddLinkRewards(Object& shelf, Items& items);

}  // namespace drovik

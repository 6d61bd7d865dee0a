#pragma once

namespace drovik {

class Object;
struct Stage;

// The shop popup, with Market on it and the support mail at its foot.
void BuildShop(Stage& stage);

// Its two shelves, each under a heading of its own. Fill their box().
Object& FreeManaShelf(Stage& stage);
Object& LinkRewardShelf(Stage& stage);

}  // namespace drovik

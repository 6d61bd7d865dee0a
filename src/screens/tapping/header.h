#pragma once

namespace drovik {

class Click;
struct Stage;

// The wallet's texts, the fever gauge, and the coins that fly up to them.
void BuildHeader(Stage& stage, Click& click);

}  // namespace drovik

#pragma once

namespace drovik {

class Click;
struct Stage;

// The tap area, and everything that answers a tap: the score, sparks, Drovik's delight and the
// fever's fanfare. Also the two hints that get a new player going.
void BuildPlayField(Stage& stage, Click& click);

}  // namespace drovik

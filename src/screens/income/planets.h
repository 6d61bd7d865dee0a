#pragma once

namespace drovik {

struct Stage;
class TotalAsset;

// The planets' shop, their places in the sky, and the window in which donations are collected.
void BuildPlanets(Stage& stage, TotalAsset& assets);

}  // namespace drovik

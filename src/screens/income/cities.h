#pragma once

namespace drovik {

struct Stage;
class TotalAsset;

// The cities' shop, their islands in the sky, the world map and the globe.
void BuildCities(Stage& stage, TotalAsset& assets);

}  // namespace drovik

#include "income/assets/asset_category.h"

#include <array>

#include "core/state/save.h"
#include "income/alba_data.h"
#include "platform/engine/store.h"

namespace drovik {
namespace {

constexpr std::array<float, Config::LAND_CNT> BuildingUpValue{3e5f, 5e5f, 1e6f, 2e6f,
                                                              3e6f, 5e6f, 7e6f};
constexpr std::array<float, Config::PICTURE_CNT> PictureUpValue{2e7f, 3e7f, 4e7f, 5e7f,
                                                                6e7f, 7e7f, 4e9f};
constexpr std::array<float, Config::MNA_CNT> MnaUpValue{1e8f,  2e8f,  3e8f,  5e8f,  1e9f,
                                                        2e9f,  3e9f,  5e9f,  1e10f, 2e10f,
                                                        3e10f, 5e10f, 1e11f, 2e11f, 3e11f};

constexpr std::array<const char*, Config::LAND_CNT> kLandWords{"house", "apt", "sanga", "b5",
                                                               "b10",   "b20", "b50"};

}  // namespace

constinit const AssetCategory kLandCategory{
    .counts = [](Save& save) { return std::span<int>(save.counter); },
    .count_key = "counter",
    .value_key = [](int index) { return std::string("nowprice") + kLandWords[index]; },
    .price = &Save::RealEstatePurchaseCosts,
    .price_paid = &Save::RealEstatePurchasedCosts,
    .record_discount = &Save::SetIsRealEstateSaleByPet,
    .save_counts = &Save::SaveBuilding,
    .first_value = &Save::RealEstatePurchasedCosts,
    .never_loses = false,
    .steps = BuildingUpValue,
    .antique = eAntique::Tape,
    .notice = NoticeController::kBuilding,
    .paid_term = "P257",
};

constinit const AssetCategory kPictureCategory{
    .counts = [](Save& save) { return std::span<int>(save.counterp); },
    .count_key = "counterp",
    .value_key = [](int index) { return Key("nowpriceP", index + 1); },
    .price = &Save::ArtPurchaseCosts,
    .price_paid = &Save::ArtPurchasedCosts,
    .record_discount = &Save::SetIsArtSaleByPet,
    .save_counts = &Save::SavePicture,
    .first_value = &Save::ArtPurchasedCosts,
    .steps = PictureUpValue,
    .antique = eAntique::Keyboard,
    .notice = NoticeController::kPicture,
    .paid_term = "P261",
};

constinit const AssetCategory kAlba20Category{
    .counts = [](Save& save) { return std::span<int>(save.alba20Level); },
    .count_key = Alba20Data::alba20DefaultLevelKeys,
    .value_key = [](int index) { return Key(Alba20Data::alba20PriceKeys, index + 1); },
    .price = &Save::Alba20PurchaseCosts,
    .price_paid = &Save::Alba20PurchasedCosts,
    .record_discount = &Save::SetIsAlba20SaleByPet,
    .save_counts = &Save::SaveAlba20,
    .first_value = &Save::Alba20PurchaseCosts,
    .steps = Alba20Data::alba20UpgradePrices,
    .antique = eAntique::Tv,
    .notice = NoticeController::kAlba20,
    .paid_term = "P263",
    .priceless = static_cast<int>(eAlbaType::aliemGir),
};

constinit const AssetCategory kMnaCategory{
    .counts = [](Save& save) { return std::span<int>(save.counterM); },
    .count_key = "counterM",
    .value_key = [](int index) { return Key("nowpriceMna", index + 1); },
    .price = &Save::CompanyPurchaseCosts,
    .price_paid = &Save::CompanyPurchasedCosts,
    .record_discount = &Save::SetIsCompanySaleByPet,
    .save_counts = &Save::SaveMNA,
    .first_value = &Save::CompanyPurchaseCosts,
    .steps = MnaUpValue,
    .antique = eAntique::Book,
    .notice = NoticeController::kMna,
    .paid_term = "P265",
};

int RemodelingCount(int land, int stage) {
  return (stage > land ? 1 : 0) + (stage > land + Config::LAND_CNT ? 1 : 0);
}

}  // namespace drovik

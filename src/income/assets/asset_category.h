#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/ui/notice_controller.h"
#include "events/antiques/data_antique.h"

namespace drovik {

class Save;

// All that sets one kind of asset apart from the others: where the run state keeps it, what it
// costs and how it appreciates. Its functions take an index from 0.
struct AssetCategory {
  static constexpr int kNone = -1;

  std::span<int> (*counts)(Save& save);  // an asset is owned while its count is above 0
  std::string_view count_key;            // followed by the index + 1
  std::string (*value_key)(int index);

  float (Save::*price)(int) const;
  float (Save::*price_paid)(int) const;
  void (Save::*record_discount)(int);
  void (Save::*save_counts)();  // writes the counts, with the rest of their topic
  // The market value that an asset starts with when none is stored.
  float (Save::*first_value)(int) const;
  // Whether a stored value below the price paid is raised to it.
  bool never_loses = true;

  std::span<const float> steps;  // what each gains a second, before the factors
  eAntique antique;
  NoticeController::Category notice;
  std::string_view paid_term;  // heads the shop's summary
  // One that has no market value: it cannot be sold, and no total counts it.
  int priceless = kNone;

  int size() const { return static_cast<int>(steps.size()); }
};

extern const AssetCategory kLandCategory, kPictureCategory, kAlba20Category, kMnaCategory;

// How often a building has been remodelled, from 0 to 2, once `stage` steps are complete. The steps
// go through the seven buildings twice.
int RemodelingCount(int land, int stage);

}  // namespace drovik

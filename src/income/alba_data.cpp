#include "income/alba_data.h"

#include "platform/engine/services.h"

namespace drovik {

std::string AlbaData::ALBA_NAMES(int alba) {
  constexpr int kSecondRun = static_cast<int>(eAlbaType::teacher);
  return Tr(alba < kSecondRun ? Key("U", 43 + alba) : Key("P", 174 + alba - kSecondRun));
}

}  // namespace drovik

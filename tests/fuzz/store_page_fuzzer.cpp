#include "fuzzer.h"
#include "services/store_page.h"

namespace drovik {

constexpr std::size_t kLongestCharacter = 4;  // in bytes

// The version that is found is a short piece of a page that names one.
void Fuzz(std::string_view page) {
  for (const std::string_view own :
       {"", "1.0.0", "10.20.30-beta.4", "longer than the window that is searched"}) {
    const std::optional<std::string> published = CutStoreVersion(page, own);
    if (!published) continue;
    assert(published->size() <= kLongestCharacter * (own.size() + 1));
    assert(page.find(*published, page.find("softwareVersion")) != page.npos);
  }
}

}  // namespace drovik

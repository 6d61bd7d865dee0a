#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/object.h"

namespace drovik {

// A fixed number of like objects, made once and then handed out in turn, whatever their state.
class ObjectRing final {
 public:
  // Makes them hidden, under `parent`, named `name` and their index.
  void Fill(Object& parent, std::string_view name, int count, const Template& build);
  Object& Next();
  void HideAll() const;

 private:
  std::vector<Ref<Object>> objects_;
  std::size_t next_ = 0;
};

}  // namespace drovik

#pragma once

#include <string_view>
#include <vector>

#include "dungeon/cartoon.h"

namespace drovik {

// The dungeon's intro comic.
class Cartoon_dungeon final : public Cartoon {
 public:
  static constexpr int kPages = 115;
  static constexpr std::size_t kPictures = 43;

  struct Row {
    std::string_view speaker;  // a term, or none
    int picture;
  };
  // One row per page.
  static std::vector<Row> Table();

 private:
  void SetName() override;
  void SetBG() override;
};

}  // namespace drovik

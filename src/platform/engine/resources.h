#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/object.h"

namespace drovik {

// Templates by path. The scene registers them as it is built, so they may refer to its objects.
class Resources final {
 public:
  // Gets the rest of a path, and gives an empty template when there is no such resource.
  using Folder = std::function<Template(std::string_view rest)>;

  void Register(std::string path, Template build) {
    templates_[std::move(path)] = std::move(build);
  }
  // For a family of resources that are made from data. `prefix` ends with "/".
  void RegisterFolder(std::string prefix, Folder find) {
    folders_[std::move(prefix)] = std::move(find);
  }

  // Makes a copy under `parent`, named after the end of the path. An unknown path makes nothing and
  // is reported as a problem.
  Object* Spawn(std::string_view path, Object& parent) const;

  const auto& templates() const { return templates_; }

 private:
  Template Find(std::string_view path) const;

  std::map<std::string, Template, std::less<>> templates_;
  std::map<std::string, Folder, std::less<>> folders_;
};

}  // namespace drovik

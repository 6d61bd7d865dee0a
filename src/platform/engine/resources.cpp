/*
 * Finds a template by exact path, then by folder prefix, and spawns it under a parent.
 */
#include "platform/engine/resources.h"

#include "platform/engine/services.h"

namespace drovik {

Template Resources::Find(std::string_view path) const {
  if (const auto found = templates_.find(path); found != templates_.end()) return found->second;
  for (const auto& [prefix, find] : folders_) {
    // The first matching prefix in sorted order decides, even if its folder gives an empty
    // template.
    if (path.starts_with(prefix)) return find(path.substr(prefix.size()));
  }
  return {};
}

Object* Resources::Spawn(std::string_view path, Object& parent) const {
  const Template build = Find(path);
  if (!build) {
    ReportProblem("missing resource: " + std::string(path));
    return nullptr;
  }
  return &parent.Spawn(std::string(path.substr(path.rfind('/') + 1)), build);
}

}  // namespace drovik

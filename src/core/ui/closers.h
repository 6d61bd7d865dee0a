#pragma once

#include "platform/engine/component.h"

// For a button or an animation's event that only has to put something away.
namespace drovik {

class JustClose final : public Component {
 public:
  Wire<Object> ActiveFalseObject;

  void ActiveOff() { ActiveFalseObject->Hide(); }
};

class JustDestroy final : public Component {
 public:
  Wire<Object> DestroyObject;

  void OnClickDestroy() { DestroyObject->Destroy(); }
};

class ParentSetActiveFalse final : public Component {
 public:
  void ParentActiveFalse() { object().parent()->Hide(); }
};

}  // namespace drovik

#pragma once
// Keeps the first copy alive across scene loads; later copies remove themselves.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class KeepObject : public veld::Component {
  VELD_TYPE("KeepObject")
 public:
  static veld::Handle<KeepObject> current;

 protected:
  void onCreate() override;
};

// Finds a direct child by exact name.
class HandlerObject : public veld::Component {
  VELD_TYPE("HandlerObject")
 public:
  veld::SceneObject* FindChildByName(const std::string& name) const;
};

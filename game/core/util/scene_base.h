#pragma once
// The component on a scene's root object.
#include "engine/core/component.h"
#include "engine/core/handle.h"

// Base of a scene's root object: copies the sound switch on creation.
class SceneBase : public veld::Component {
  VELD_TYPE("SceneBase")
 public:
  static veld::Handle<SceneBase> Instance;
  virtual void ExitEvent() {}
  virtual void LoadScene();
  virtual void ResizeCamera() {}

 protected:
  void onCreate() override;
};

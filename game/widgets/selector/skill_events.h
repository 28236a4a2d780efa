#pragma once
// Sample reaction to a linear selector: the selected skill is drawn fully
// opaque and the others half transparent. SelectSkill and DeselectSkill are
// bound in the scene to the selector's onSelect and onDeselect.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Trelling {
class LinearSelector;
}

class SkillEvents final : public veld::Component {
  VELD_TYPE("SkillEvents")

 public:
  veld::Handle<Trelling::LinearSelector> selector;  // the row on this object, taken on the first frame

  void SelectSkill();
  void DeselectSkill();

 protected:
  void onFirstFrame() override;
};

#pragma once
// Sample reaction to a grid selector: a target frame jumps onto the selected
// cell with a sound, and Space names the cell when it shows a picture. The
// grid is laid out on the first frame, so the frame sits on the start cell
// from the first frame on. SelectItem is bound in the scene to the grid's
// onSelect.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace veld {
class SceneObject;
}
namespace Trelling {
class GridSelector;
}

class SkillGridEvents final : public veld::Component {
  VELD_TYPE("SkillGridEvents")
 public:
  const veld::LinkTable* links() const override;

 public:
  veld::Handle<Trelling::GridSelector> selector;  // the grid on this object, taken on the first frame
  veld::Handle<veld::SceneObject> target;         // the frame that follows the selection, set in the scene
  veld::Handle<veld::SceneObject> textBox;        // carries the text that names the cell, set in the scene

  // "<cell name> selected." for a cell with a picture, else "No Item selected."
  void ItemAction();
  void SelectItem();

 protected:
  void onFirstFrame() override;
  void onFrame() override;
};

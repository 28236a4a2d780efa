#pragma once
// Sample reaction to a grid selector: the selected slot turns green, and
// Space names what the slot holds (its first child) in a text box.
// SelectItem and DeselectItem are bound in the scene to the grid's onSelect
// and onDeselect.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace veld {
class SceneObject;
}
namespace Trelling {
class GridSelector;
}

class InventoryEvents final : public veld::Component {
  VELD_TYPE("InventoryEvents")
 public:
  const veld::LinkTable* links() const override;

 public:
  veld::Handle<Trelling::GridSelector> selector;  // the grid on this object, taken on the first frame
  veld::Handle<veld::SceneObject> textBox;        // carries the text that names the slot, set in the scene

  // "<first child's name> selected." or "No Item selected."
  void ItemAction();
  void SelectItem();
  void DeselectItem();

 protected:
  void onFirstFrame() override;
  void onFrame() override;
};

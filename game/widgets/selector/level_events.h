#pragma once
// Sample reaction to a grid selector: the selected level shows another
// picture while selected, and Space "clicks" it through its animator.
// SelectItem and DeselectItem are bound in the scene to the grid's onSelect
// and onDeselect.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Trelling {
class GridSelector;
}

class LevelEvents final : public veld::Component {
  VELD_TYPE("LevelEvents")

 public:
  veld::Handle<Trelling::GridSelector> selector;  // the grid on this object, taken on the first frame
  std::string defaultSprite;                      // the picture the selected item had before
  std::string sprite;                             // the picture of a selected item, set in the scene

  // The animator trigger "Click" on the selected item.
  void ItemAction();
  void SelectItem();
  void DeselectItem();

  static constexpr const char* kClick = "Click";

 protected:
  void onFirstFrame() override;
  void onFrame() override;
};

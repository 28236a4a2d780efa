#pragma once
// The selector for items laid out by the grid layout on its own object: the
// items are that object's children in row-major order, `columns` to a row,
// and a step moves one cell right, left, up or down, either sliding every
// item by a cell or moving the selection within one frame. Rows and columns
// can wrap. Steps follow `direction` alone, so `flippedControls` has no
// effect on a grid.
#include "game/widgets/selector/selector.h"

namespace veld {
class GridLayout;
}

namespace Trelling {

class GridSelector final : public Selector {
  VELD_TYPE("Trelling.GridSelector")

 public:
  enum class eDirection { None = 0, Forward = 1, Backward = 2, Up = 3, Down = 4 };  // Forward: right
  enum class eVisibilityAnchorX { Left = 0, Right = 1, None = 2 };
  enum class eVisibilityAnchorY { Up = 0, Down = 1, None = 2 };

  veld::Handle<veld::GridLayout> grid;  // on the selector's own object, found at creation
  int columns = 1;                      // items per row; becomes the layout's column count
  eVisibilityAnchorX visibilityAnchorX = eVisibilityAnchorX::None;
  int visibilityX = 0;  // columns shown on each side
  eVisibilityAnchorY visibilityAnchorY = eVisibilityAnchorY::None;
  int visibilityY = 0;                      // rows shown above and below
  eDirection direction = eDirection::None;  // of the current step
  bool wrapRows = false;                    // with loopItems: off a row's end onto the next row's start (and back)
  bool wrapColumns = false;                 // with loopItems: off a column's end onto the next column's top (and back)

  int GetItemCount() override;
  void Add(veld::SceneObject& item) override;
  void OnSelect() override {}
  void OnDeselect() override {}
  veld::Sequence NextItem(bool forward) override;
  bool SlideItems(bool forward, bool slideToNext) override;
  bool ScaleItems(bool forward, bool slide) override;
  void FirstToLast() override;
  void LastToFirst() override;
  void MoveTracker(bool forward) override;
  void UpdateVisibility() override;
  void InitItems() override;
  float ControllerAxis() override;
  bool ControllerIsSelecting() override;
  bool ControllerIsNotHolding() override;
  veld::Sequence ScrollTo(int index) override;
  veld::Sequence ScrollOnHold(bool forward) override;

  // The four-way forms (they hide the base's two-way ones).
  eDirection GetControllerDirection();
  eDirection GetDragDirection(veld::Vec3 dragVector);
  // The container's right or up for the direction (times -1 when flipped); (1, 1, 1) for None.
  veld::Vec3 GetControllerDirection(bool flipped) const;
  // One cell step in the current direction: spacing plus cell width, or height.
  float Spacing() const;
  bool DeselectShouldBeInvoked(bool beginning, bool end) const;

 protected:
  void onCreate() override;
  int PointerStep(veld::Vec3 drag) override;
  bool ControllerStep() override;

 private:
  struct Edges {
    bool beginning = false;
    bool end = false;
  };
  Edges EdgesOf(int at) const;
  // Row start and end (one past) of the row holding index a.
  int RowStart(int a) const;
  int RowEnd(int a) const;
  int Columns() const { return columns < 1 ? 1 : columns; }
  // The items column by column, top to bottom.
  std::vector<std::vector<veld::Handle<veld::SceneObject>>> ColumnsOfItems() const;
  void SetFromColumns(const std::vector<std::vector<veld::Handle<veld::SceneObject>>>& cols);
  // The next item for the direction, and whether the wrap rules found it.
  veld::SceneObject* NextFor(int at, bool& wrapped) const;
};

}  // namespace Trelling

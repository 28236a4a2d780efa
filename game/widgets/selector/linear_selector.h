#pragma once
// The selector that lays its items out in a straight row, `angle` apart, and
// steps along it: by sliding the whole row under the centre point
// (`slideItems`) or by moving a tracker point over the still row.
//
// It is also the menu's story stage picker: its items are the stages
// (their names carry the stage number in the third and fourth characters,
// their child 1 says whether the stage takes part), it shows the selected
// stage's opponent in the story panel's preview and the stage number in its
// label, and it opens at the stored "idEnemy". A linear selector used as a
// plain widget switches `storyPicker` off.
#include "engine/core/handle.h"
#include "game/widgets/selector/selector.h"

class HUDMenu;
namespace veld {
class SpriteRenderer;
class Text;
}  // namespace veld

namespace Trelling {

class LinearSelector final : public Selector {
  VELD_TYPE("Trelling.LinearSelector")

 public:
  enum class eVisibilityAnchor { Left = 0, Right = 1, None = 2 };

  eVisibilityAnchor visibilityAnchor = eVisibilityAnchor::None;  // side of the selected item kept shown

  // ---- the story stage picker ----
  bool storyPicker = true;                      // off: a plain row, no menu links
  veld::Handle<HUDMenu> hudmenu;                // found on "HUD" at creation
  veld::Handle<veld::SpriteRenderer> sprEnemy;  // the story panel's opponent preview, found at creation

  void Add(veld::SceneObject& item) override;
  // The story picker's listener: label and preview follow the selected stage.
  void OnSelect() override;
  void OnDeselect() override {}
  veld::Sequence NextItem(bool forward) override;
  bool SlideItems(bool forward, bool slideToNext) override;
  bool ScaleItems(bool forward, bool slide) override;
  void FirstToLast() override;
  void LastToFirst() override;
  void MoveTracker(bool forward) override;
  void UpdateVisibility() override;

  // The story label: child 0 of child 6 of the menu's story board.
  veld::Text* StageLabel() const;

  static constexpr const char* kNoMenuLine = "LinearSelector: the story picker needs \"HUD\" with its HUDMenu";

 protected:
  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override;

 private:
  // Frame distance of one step, clamped to the spacing.
  float StepPerFrame() const;
  bool StepRefused() { return RefuseSteps(spacing, selectorSpeed / 10); }
  void FindStoryPanel();
  // At creation: every open stage writes its number (and picture), the last one wins.
  void ShowOpenStages();
  void ShowStage(int stage, bool withPicture);
};

}  // namespace Trelling

#pragma once
// The vertical form of the story stage picker: a scroll view whose content
// children are the stage entries. Every frame it enlarges the entry nearest
// the centre mark, glides the list until that entry sits at the centre, and
// shows that stage's opponent and number on the story panel. It opens at the
// stored "idEnemy" and snaps back to the first entry when switched off.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/widgets/selector/selector_event.h"

class HUDMenu;
namespace veld {
class Button;
class ScrollView;
class SceneObject;
class SpriteRenderer;
class UIRect;
}  // namespace veld

class UIVerticalList final : public veld::Component {
  VELD_TYPE("UIVerticalList")

 public:
  const veld::LinkTable* links() const override;

  // ---- set in the scene ----
  veld::Handle<veld::UIRect> _scrollingPanel;                     // the moving content; the scroll view's when empty
  std::vector<veld::Handle<veld::SceneObject>> _arrayOfElements;  // the entries; the content's children when empty
  veld::Handle<veld::UIRect> _center;                             // the centre mark
  int StartingIndex = 0;                                          // entry snapped to at the start
  veld::Handle<veld::SceneObject> ScrollUpButton;                 // optional
  veld::Handle<veld::SceneObject> ScrollDownButton;               // optional
  Trelling::Event<int> ButtonClicked;                             // an entry's own button, with its index
  veld::Handle<veld::SceneObject> itemSTT;                        // child 0 carries this form's stage label
  veld::Handle<HUDMenu> hudmenu;
  veld::Handle<veld::SpriteRenderer> sprEnemy;  // the opponent preview

  // ---- state ----
  std::vector<float> distReposition;  // per entry: centre mark's y minus the entry's y
  std::vector<float> distance;        // per entry: the size of that offset
  int minElementsNum = 0;             // the entry nearest the centre mark
  int elementLength = 0;
  float deltaY = 0;    // the panel's start offset
  std::string result;  // the nearest entry's text

  void AddListener(veld::Button& button, int index);
  void DoSomething(int index) { ButtonClicked.Invoke(index); }
  void SnapToElement(int element);
  void ScrollUp();
  void ScrollDown();
  void ScrollingElements(float position);
  const std::string& GetResults() const { return result; }

  // An entry's y as the centre mark is measured against (canvas units, y up).
  static float WorldY(const veld::SceneObject& obj);

  static constexpr const char* kNoCentreLine = "Please define the centre viewport of the scrollable area";
  static constexpr const char* kNoEntriesLine = "No child content found, exiting..";

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override { SnapToElement(0); }
  void onFirstFrame() override;
  void onFrame() override;

 private:
  // Height of the first entry, the unit every snap and scroll is measured in.
  float EntryHeight() const;
  int LastEntry() const { return static_cast<int>(_arrayOfElements.size()) - 1; }
  void ShowStage(int entry);

  veld::Handle<veld::ScrollView> scrollRect_;
};

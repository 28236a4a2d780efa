#pragma once
// What the "Selectors" demo adds around the widgets: the tabs that switch
// its screens, a caption that names the selected item, a level cell's flash
// when its animator is clicked, and the layout helpers its screens share.
#include <string>
#include <vector>

#include "content/builder.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace veld {
class Button;
class Image;
class Text;
class UIRect;
}  // namespace veld
namespace Trelling {
class Selector;
}

namespace content::selectors {

// One screen of the demo: the objects it shows (every other screen's are hidden).
struct DemoScreen {
  std::string tab;   // the tab's caption
  std::string hint;  // how to drive it
  std::vector<veld::Handle<veld::SceneObject>> shown;
};

// Shows one screen at a time; the tabs and Enter switch.
class SelectorsDemo final : public veld::Component {
  VELD_TYPE("SelectorsDemo")

 public:
  std::vector<DemoScreen> screens;
  std::vector<veld::Handle<veld::Image>> tabs;  // tab k shows screen k
  veld::Handle<veld::Text> hint;

  void Show(int screen);
  int current() const { return current_; }

 protected:
  void onCreate() override { Show(0); }
  void onFrame() override;

 private:
  int current_ = -1;
};

// Writes "<prefix><selected item's name>" when the selector reports a selection.
class SelectionCaption final : public veld::Component {
  VELD_TYPE("SelectionCaption")

 public:
  veld::Handle<Trelling::Selector> selector;
  veld::Handle<veld::Text> text;
  std::string prefix;

  void ShowSelected();
};

// A level cell's flash while its animator is in the state "Clicked".
class LevelPulse final : public veld::Component, public veld::AnimatorStateHook {
  VELD_TYPE("LevelPulse")

 public:
  static constexpr const char* kClicked = "Clicked";
  void onStateEnter(veld::Animator& animator, std::string_view state) override;
  void onStateExit(veld::Animator& animator, std::string_view state) override;
};

// ---- layout: centres and sizes in pixels of the 1280x720 screen, y down ----

// World point of a screen pixel with the demo's camera (orthographic size 5).
veld::Vec3 worldAt(veld::Vec2 pixel);
Node uiBox(Node parent, std::string name, veld::Vec2 center, veld::Vec2 size);
veld::Text& uiText(Node parent, std::string name, veld::Vec2 center, veld::Vec2 size, const std::string& text,
                   float fontSize, veld::Color color = {1, 1, 1, 1});
// A UI rectangle of `size` centred on its parent's centre, moved by `offset`.
veld::UIRect& centred(Node n, veld::Vec2 size, veld::Vec2 offset = {});

// ---- the screens, each built hidden; returns what its tab shows ----
struct DemoContext {
  veld::Runtime& rt;
  Node canvas;   // the screen overlay, screens go below the top bar
  Node screens;  // the canvas child that holds the UI screens
};
DemoScreen buildRowScreen(DemoContext& c);
DemoScreen buildRingScreen(DemoContext& c);
DemoScreen buildLevelsScreen(DemoContext& c);
DemoScreen buildInventoryScreen(DemoContext& c);
DemoScreen buildSkillsScreen(DemoContext& c);
// The story board with both pickers: the row form, then the list form.
std::vector<DemoScreen> buildStoryScreens(DemoContext& c);

}  // namespace content::selectors

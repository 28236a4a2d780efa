/*
 * Drives real controls with simulated taps, typing and keys, and checks that callbacks attached
 * through EventListener hear them. The fixture puts one control in the middle of a canvas; each
 * test adds the widget it needs, wraps it in the matching event kind and hands over a callback
 * that records what it hears.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "game/core/ui/event_listener.h"
#include "tests/common/scene_harness.h"

namespace {

// A control of 200 x 100 canvas units in the middle of the reference screen.
struct ControlFixture : veld::test::SceneHarness {
  veld::SceneObject* control = nullptr;
  ControlFixture() {
    auto& canvas = rt.createObject("Canvas");
    canvas.addComponent<veld::Canvas>();
    canvas.addComponent<veld::UIRect>();
    control = &canvas.createChild("control");
    auto& r = control->addComponent<veld::UIRect>();
    r.sizeDelta = {200, 100};
    control->addComponent<veld::Image>();
  }
};

TEST_F(ControlFixture, SameButtonCallbackAddedTwiceRunsTwicePerClick) {
  auto& button = control->addComponent<veld::Button>();
  int clicks = 0;
  auto cb = [&] { ++clicks; };
  EventListener::AddEvent(EventListener::ButtonClick{button}, cb);
  // Adding does not look for duplicates or replace the first callback, so one tap counts twice.
  EventListener::AddEvent(EventListener::ButtonClick{button}, cb);
  tap("Canvas/control");
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlFixture, ToggleAndSliderCallbacksHearTheNewValue) {
  auto& toggle = control->addComponent<veld::Toggle>();
  std::vector<bool> states;
  EventListener::AddEvent(EventListener::ToggleChange{toggle}, [&](bool on) { states.push_back(on); });
  tap("Canvas/control");
  // Exactly one change per tap, and a guard for the index below.
  ASSERT_EQ(states.size(), 1u);
  EXPECT_TRUE(states[0]);

  auto& other = rt.createObject("Canvas2");
  other.addComponent<veld::Canvas>();
  other.addComponent<veld::UIRect>();
  auto& sliderObj = other.createChild("slider");
  sliderObj.addComponent<veld::UIRect>().sizeDelta = {200, 40};
  sliderObj.addComponent<veld::Image>();
  auto& slider = sliderObj.addComponent<veld::Slider>();
  std::vector<float> values;
  EventListener::AddEvent(EventListener::SliderChange{slider}, [&](float v) { values.push_back(v); });
  // The slider is 200 wide and centred on x = 640, so it runs from 540 to 740; a tap at 690 gives
  // (690 - 540) / 200 = 0.75.
  tapAt({640 + 50, 360});  // three quarters along
  ASSERT_FALSE(values.empty());
  // More than one value may arrive during the tap, so only the last is compared.
  EXPECT_NEAR(values.back(), 0.75f, 0.01f);
}

TEST_F(ControlFixture, InputFieldChangeAndSubmitAreSeparateEvents) {
  auto& field = control->addComponent<veld::InputField>();
  std::vector<std::string> changes, submits;
  EventListener::AddEvent(EventListener::InputChange{field}, [&](const std::string& t) { changes.push_back(t); });
  EventListener::AddEvent(EventListener::InputSubmit{field}, [&](const std::string& t) { submits.push_back(t); });
  tap("Canvas/control");  // focus
  veld::input().typeText("ok");
  // The typed text gets a frame of its own before Enter is pressed.
  frames(1);
  key(veld::Key::Enter);
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back(), "ok");
  // Typing may report several changes, but Enter submits once, with the whole text.
  ASSERT_EQ(submits.size(), 1u);
  EXPECT_EQ(submits[0], "ok");
  field.setText("quiet");  // a change by code is not the player's
  EXPECT_EQ(changes.back(), "ok");
}

}  // namespace

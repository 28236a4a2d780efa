// An animator whose states move an interface object: its scale and its
// canvas group's alpha run from the state's first values to its second as
// the state plays, with no skeleton on the object.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/ui/canvas_group.h"

namespace {

TEST(AnimatorUiState, PlayingAStateByNameMovesScaleAndAlphaOverItsDuration) {
  veld::log::Capture lines;
  veld::log::setStderr(false);
  veld::Runtime rt;
  veld::SceneObject& panel = rt.createObject("Panel");
  auto& group = panel.addComponent<veld::CanvasGroup>();
  auto& a = panel.addComponent<veld::Animator>();
  veld::AnimatorStateDef opening{"aniOpen"};
  opening.loop = false;
  opening.ui = {true, {0.5f, 0.5f, 1}, {1, 1, 1}, 0, 1, 0.2f};
  veld::AnimatorStateDef closing{"aniClose"};
  closing.loop = false;
  closing.ui = {true, {1, 1, 1}, {0.8f, 0.8f, 1}, 1, 0, 0};
  ASSERT_TRUE(a.addState({"Idle"}));
  ASSERT_TRUE(a.addState(opening));
  ASSERT_TRUE(a.addState(closing));

  ASSERT_TRUE(a.play("aniOpen"));
  EXPECT_NEAR(panel.localScale().x, 0.5f, 1e-5f) << "the first values on entry";
  EXPECT_NEAR(group.alpha, 0, 1e-5f);
  a.step(0.1f);
  EXPECT_NEAR(panel.localScale().x, 0.75f, 1e-5f);
  EXPECT_NEAR(group.alpha, 0.5f, 1e-5f);
  a.step(0.5f);
  EXPECT_NEAR(panel.localScale().y, 1, 1e-5f) << "held at the end";
  EXPECT_NEAR(group.alpha, 1, 1e-5f);
  EXPECT_EQ(a.currentState(), "aniOpen");

  ASSERT_TRUE(a.play("aniClose"));  // no duration: at once
  EXPECT_NEAR(panel.localScale().x, 0.8f, 1e-5f);
  EXPECT_NEAR(group.alpha, 0, 1e-5f);
  EXPECT_FALSE(a.play("aniMissing"));
  veld::log::setStderr(true);

  // A state without a motion leaves the object as it is.
  ASSERT_TRUE(a.play("Idle"));
  a.step(0.1f);
  EXPECT_NEAR(panel.localScale().x, 0.8f, 1e-5f);
}

}  // namespace

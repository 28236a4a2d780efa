// The in-fight tutorial on the real scene: what each step writes and which
// controls it leaves usable, the first fight's opening and its melee step,
// and the store writes of the transformation's first uses.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/data/tutorial_services.h"
#include "game/core/tables/texts.h"
#include "tests/common/named_cases.h"
#include "tests/content/hero_fight.h"

namespace {

using fight_test::FightScene;
using fight_test::HeroFight;
using veld::test::PrintTo;
using Tut = GlobalData::InforTut;

// The step checks loop over this whole list and compare every button with its expected state, so a
// control that a step wrongly leaves on is caught as well as one it wrongly shuts.
const char* const kControls[] = {"btnSkill1", "btnSkill2", "btnSkill3",   "btnSkill4",
                                 "btnDame",   "btnvanC",   "btnMetaHuman"};

// One call of SetTutorial with the counter it starts from and the state it must leave. The
// starting counter is part of the case because id 2 has two outcomes: from 0 it writes 2 and the
// skill 1 text, from 8 it writes 9 and the hold text.
struct StepCase {
  const char* name;
  long id;
  int countBefore, countAfter;
  std::string text;
  std::vector<std::string> on;  // the controls left interactable
  bool joystick;
  // True where the panel must measure 90 by 90; otherwise its size must equal the width and height
  // of the step's tutorial row.
  bool smallPanel;
};

// The first start of the device: the tutorial fight.
struct FirstFight : FightScene {
  Veldrun::View::Game::GameView* v = nullptr;
  // Brings each test to the moment when the opening step has just been written: a counter of 2 is
  // what SetTutorial(2) leaves when it starts from 0. A failed ASSERT here makes the test
  // framework skip the test body, so the bodies may use v without checking it.
  void SetUp() override {
    FightScene::SetUp();
    start();
    v = gv();
    ASSERT_TRUE(v->isTutorial);
    ASSERT_TRUE(runUntil([&] { return v->countTut == 2; }, 4)) << "the opening step";
    frames(1);
  }
  bool interactable(const std::string& b) const { return comp<veld::Button>(b)->interactableSelf(); }
};

TEST_F(FirstFight, OpensOnSkillOneAfterTheFadeIn) {
  EXPECT_EQ(v->txt_tut->text(), Tut::tut_Skill1);
  EXPECT_TRUE(v->pn_tutorials->activeSelf());
  EXPECT_TRUE(v->img_HandTut->activeSelf());
  EXPECT_FALSE(v->joysticks->activated());
  // Wrapping the name in std::string compares the text; two const char pointers would compare
  // addresses.
  for (const char* b : kControls) EXPECT_EQ(interactable(b), std::string(b) == "btnSkill1") << b;
  // Releasing skill 1 in the tutorial locks nothing.
  v->player->Mana = 100;
  // The press has to come before the release, with mana already filled, so that the release ends a
  // real cast: isSKill shows that it started, and the lock must still stay hidden.
  v->OnSkillPress(0.1f);
  v->OnSkillRelease();
  EXPECT_TRUE(v->player->isSKill);
  EXPECT_FALSE(Veldrun::Fight::LockShowing(comp<veld::Button>("btnSkill1")));
}

TEST_F(FirstFight, EachStepWritesItsProgressTextAndControls) {
  const std::vector<StepCase> cases = {
      {"move", 1, 0, 1, Tut::tut_Move, {}, true, false},
      {"skill 1", 2, 0, 2, Tut::tut_Skill1, {"btnSkill1"}, false, false},
      {"hold skill 1 after the melee", 2, 8, 9, Tut::tut_HoldSkill1, {"btnSkill1"}, false, false},
      {"skill 2", 3, 0, 4, Tut::tut_Skill2, {"btnSkill2"}, false, false},
      {"skill 3", 4, 0, 6, Tut::tut_Skill3, {"btnSkill3"}, false, false},
      {"dash", 5, 0, 7, Tut::tut_Skill4, {"btnSkill4"}, false, false},
      {"melee", 6, 0, 8, Tut::tut_Dame, {"btnDame"}, false, false},
      {"charge", 7, 0, 9, Tut::tut_VanNC, {"btnvanC"}, false, false},
      {"transform", 8, 0, 10, Tut::tut_Transform, {"btnMetaHuman"}, false, false},
      {"unlock skill 2", 9, 0, 3, Tut::tut_OpenSkill2, {}, false, true},
      {"unlock skill 3", 10, 0, 5, Tut::tut_OpenSkill3, {}, false, true},
      {"ultimate", 11, 0, 11, Tut::tut_SkillTransform, {"btnSkill1"}, false, true},
  };
  // A separate reader of the tutorial rows supplies the expected panel sizes, so the table above
  // need not repeat them.
  CoreV1::Session::TutorialServices tutorials;
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every control on, so that the step's own switching shows.
    for (const char* b : kControls) Veldrun::Fight::SetUsable(*comp<veld::Button>(b), true);
    // All cases run on one view, one after the other, so whatever a step changes must be put back
    // by hand before the next call. Without this the counter left by one case would choose the
    // outcome of the next.
    v->countTut = c.countBefore;
    // Hidden first, so that finding it active below proves that this call switched it on.
    v->imgChe->object().setActive(false);
    v->SetTutorial(c.id);
    EXPECT_EQ(v->countTut, c.countAfter);
    EXPECT_EQ(v->txt_tut->text(), c.text);
    EXPECT_TRUE(v->imgChe->object().activeSelf());
    EXPECT_TRUE(v->txt_tut->object().activeSelf());
    EXPECT_EQ(v->joysticks->activated(), c.joystick);
    for (const char* b : kControls) {
      // An empty list, as in the move step, makes this false for all seven buttons.
      const bool wanted = std::find(c.on.begin(), c.on.end(), b) != c.on.end();
      EXPECT_EQ(interactable(b), wanted) << b;
    }
    const CoreV1::DataObject::Tutorial row = tutorials.getTutorialByID(c.id);
    const veld::Vec2 size = v->pn_tutorials->getComponent<veld::UIRect>()->size();
    EXPECT_EQ(size.x, c.smallPanel ? 90.f : static_cast<float>(row.width));
    EXPECT_EQ(size.y, c.smallPanel ? 90.f : static_cast<float>(row.height));
  }
}

TEST_F(FirstFight, TheMeleeStepPutsTheHeroBackAndTheChargeStepShutsTheShopButtons) {
  veld::SceneObject* first = v->listPlayer->child(0);
  // Moved well away from the expected spot, so the two position checks cannot pass unless step 6
  // itself sets x to -6.1 and y to -2.1.
  first->setPosition({3, 1, 0});
  v->SetTutorial(6);
  EXPECT_EQ(first->position().x, -6.1f);
  EXPECT_EQ(first->position().y, -2.1f);
  // The highlight travels to the melee button.
  frames(10);
  const veld::Vec3 melee = comp<veld::Button>("btnDame")->object().localPosition();
  EXPECT_NEAR(v->pn_tutorials->getComponent<veld::UIRect>()->anchoredPosition.x, melee.x, 1e-3f);
  EXPECT_NEAR(v->img_HandTut->getComponent<veld::UIRect>()->anchoredPosition.y, melee.y, 1e-3f);
  // Both start usable; had they been off already, the two checks after step 7 would prove nothing.
  for (const char* b : {"btnFreeCoins", "btnRegenHealth"}) Veldrun::Fight::SetUsable(*comp<veld::Button>(b), true);
  v->SetTutorial(7);
  EXPECT_FALSE(interactable("btnFreeCoins"));
  EXPECT_FALSE(interactable("btnRegenHealth"));
}

TEST_F(FirstFight, AnUnknownStepOnlyCoversTheScreenAndStopsTheStick) {
  // The ids just outside the range 1 to 11 that the step table covers.
  for (long id : {0L, 12L}) {
    SCOPED_TRACE(id);
    // Counter and text get values that must survive the call, while the stick and the cover get
    // the opposite of what the call must leave.
    v->countTut = 5;
    v->txt_tut->setText("before");
    v->joysticks->setActivated(true);
    v->imgChe->object().setActive(false);
    v->SetTutorial(id);
    EXPECT_EQ(v->countTut, 5);
    EXPECT_EQ(v->txt_tut->text(), "before");
    EXPECT_TRUE(v->imgChe->object().activeSelf());
    EXPECT_FALSE(v->joysticks->activated());
  }
}

TEST_F(FirstFight, TheMeleeEndInTheTutorialShowsTheHoldStepAndLeavesOnlySkillOne) {
  // Step 6 leaves only the melee button usable and writes counter 8. The end of the melee must
  // then give 9 with the hold text, the same outcome as the table's case that goes from 8 to 9.
  v->SetTutorial(6);
  v->player->isHit = false;
  ASSERT_TRUE(tap("btnDame"));
  runFor(1.5);
  EXPECT_EQ(v->countTut, 9);
  EXPECT_EQ(v->txt_tut->text(), Tut::tut_HoldSkill1);
  for (const char* b : kControls) EXPECT_EQ(interactable(b), std::string(b) == "btnSkill1") << b;
  // A second look later on, which would catch the button being switched back on by something
  // delayed.
  runFor(1.2);
  EXPECT_FALSE(interactable("btnDame")) << "the melee button stays off in the tutorial";
}

// The tutorial's transformation pays its lesson once, whatever the number of
// transformations in it.
TEST_F(FirstFight, TheTutorialsTransformationCostsOneManaAndPaysItsGoldOnce) {
  auto* hero = v->player.get();
  // Read before the click, because the checks are relative to the starting amount: with 500 at the
  // start, the store must hold 23500 after the first transformation and still 23500 after the
  // second.
  const std::int32_t gold = store.getInt("keygold");
  ASSERT_FALSE(store.hasKey("firstLose"));
  hero->Mana = 100;
  v->OnMetaHumanClick();
  EXPECT_FLOAT_EQ(hero->Mana, 99);
  EXPECT_EQ(store.getInt("keygold"), gold + 23000);
  EXPECT_EQ(savedInt("keygold"), gold + 23000);
  EXPECT_EQ(savedInt("tutTransformGold"), 1);
  EXPECT_EQ(v->txt_gold->text(), std::to_string(gold + 23000));
  // The tutorial fight leaves this mark unwritten, whereas the story fight's first case below
  // expects the same click to write it.
  EXPECT_FALSE(store.hasKey("firstTransform"));
  v->RestartButton();  // the lock would refuse the second
  v->OnMetaHumanClick();
  EXPECT_FLOAT_EQ(hero->Mana, 98);
  EXPECT_EQ(store.getInt("keygold"), gold + 23000);
}

// ---------------------------------------------------------------- first uses in a story fight

struct TransformMarks : HeroFight {
  bool firstLose = false, firstTransform = false;
  // The base prepares its store first and the two keys are removed afterwards; in the other order,
  // anything the base stores under them would remain.
  void prepareStore() override {
    HeroFight::prepareStore();
    store.deleteKey("firstLose");
    store.deleteKey("firstTransform");
  }
};

struct MarkCase {
  const char* name;
  // Kept apart from the value because a missing key and a stored 0 are different cases: with no
  // key the transformation writes firstTransform, with a stored 0 it does not.
  bool hasFirstLose;
  int firstLose;
  bool hasFirstTransform;
  // After the transformation:
  bool firstTransformStored;
  int firstLoseAfter;  // -1: no key
  bool lessonClosed;
};

// With firstLose at 1 and no earlier transformation, the click sets firstLose to 0 and closes the
// lesson; with firstTransform already stored, the same 1 stays as it is.
TEST_F(TransformMarks, TheFirstTransformationsMarksAndTheLessonItCloses) {
  const std::vector<MarkCase> cases = {
      {"no defeat yet", false, 0, false, true, -1, false},
      {"after the first defeat, lesson open", true, 1, false, false, 0, true},
      {"lesson already done", true, 0, false, false, 0, false},
      {"transformed before", true, 1, true, false, 1, false},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fight and one store, so the marks of the previous case go first.
    store.deleteKey("firstLose");
    store.deleteKey("firstTransform");
    if (c.hasFirstLose) store.setInt("firstLose", c.firstLose);
    if (c.hasFirstTransform) store.setInt("firstTransform", 1);
    // True for the second case alone; the fourth also has firstLose at 1 but has transformed
    // before, so no lesson is opened for it.
    if (c.firstLose == 1 && !c.hasFirstTransform) {
      v->isTutorial = true;
      v->SetTutorial(8);
    }
    p->Mana = 100;
    v->RestartButton();
    v->OnMetaHumanClick();
    // The price is 30 in all four cases, including the one where isTutorial was switched on by
    // hand; the first fight's tutorial takes 1.
    EXPECT_FLOAT_EQ(p->Mana, 70);
    EXPECT_EQ(store.hasKey("firstTransform"), c.firstTransformStored || c.hasFirstTransform);
    // A negative expectation asks for the key to be absent, which is tested with hasKey so that it
    // cannot be confused with some stored number.
    EXPECT_EQ(c.firstLoseAfter < 0 ? !store.hasKey("firstLose") : store.getInt("firstLose") == c.firstLoseAfter, true);
    if (c.lessonClosed) {
      EXPECT_FALSE(v->isTutorial);
      EXPECT_FALSE(v->imgChe->object().activeSelf());
      EXPECT_FALSE(v->pn_tutorials->activeSelf());
      EXPECT_TRUE(v->joysticks->activated());
      for (const char* b : {"btnSkill4", "btnvanC", "btnDame", "btnFreeCoins", "btnRegenHealth"})
        EXPECT_TRUE(button(b)->interactableSelf()) << b;
    }
    // Failed expectations do not end the loop, so the flag is cleared here in case this
    // transformation left the lesson open.
    v->isTutorial = false;
  }
}

}  // namespace

/*
 * Checks how a component with a single shared instance is found in the scene or made on demand,
 * and what becomes of it when a scene is loaded again. The fixture registers scenes with no, one
 * and two bearers; a test loads one, asks for the instance and counts the components. The last
 * tests cover a kept object that is built again by its scene, and a child lookup by name.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "game/core/util/keep_object.h"
#include "game/core/util/singleton.h"

namespace {

class Bank : public Singleton<Bank> {
  // This string becomes part of the made object's name, so changing it breaks the name expected in
  // the first test.
  VELD_TYPE("Core.Audio.Bank")
};

struct SingletonFixture : ::testing::Test {
  veld::Runtime rt;
  SingletonFixture() {
    rt.registerScene("A", [](veld::Runtime&, veld::Scene&) {});
    rt.registerScene("WithBank", [](veld::Runtime& r, veld::Scene&) { r.createObject("bank").addComponent<Bank>(); });
    rt.registerScene("WithTwoBanks", [](veld::Runtime& r, veld::Scene&) {
      r.createObject("b1").addComponent<Bank>();
      r.createObject("b2").addComponent<Bank>();
    });
  }
  std::size_t banks() const { return rt.findComponents<Bank>().size(); }
};

TEST_F(SingletonFixture, MakesOneNamedSurvivorWhenNoneExists) {
  rt.loadScene("A");
  Bank* b = Bank::Instance();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->object().name(), "(singleton) Core.Audio.Bank");
  EXPECT_TRUE(b->object().keptAcrossLoads());
  EXPECT_EQ(Bank::Instance(), b);
  EXPECT_EQ(banks(), 1u);
  rt.loadScene("A");
  EXPECT_EQ(Bank::Instance(), b);  // a made one survives loads
}

TEST_F(SingletonFixture, FindsTheScenesOneAndReplacesItAfterALoad) {
  rt.loadScene("WithBank");
  Bank* found = Bank::Instance();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->object().name(), "bank");
  // A found instance is not marked as kept, so it goes with its scene. After the next load
  // Instance() has to find the new one instead of returning the old pointer.
  EXPECT_FALSE(found->object().keptAcrossLoads());
  EXPECT_EQ(banks(), 1u);
  rt.loadScene("WithBank");
  Bank* again = Bank::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->object().name(), "bank");
  EXPECT_EQ(banks(), 1u);
}

TEST_F(SingletonFixture, WithTwoInTheSceneReturnsOneAndMakesNothing) {
  rt.loadScene("WithTwoBanks");
  // Which of the two is returned is left open; only a non-null result counts.
  EXPECT_NE(Bank::Instance(), nullptr);
  EXPECT_EQ(banks(), 2u);
}

TEST(KeepObjectTest, LaterCopiesRemoveThemselvesAtOnce) {
  veld::Runtime rt;
  rt.registerScene("S", [](veld::Runtime& r, veld::Scene&) { r.createObject("keep").addComponent<KeepObject>(); });
  rt.loadScene("S");
  KeepObject* first = KeepObject::current.get();
  ASSERT_NE(first, nullptr);
  // The second load runs the scene's builder again and makes another "keep". No frame runs before
  // the count, so the copy must be gone when the load returns.
  rt.loadScene("S");
  EXPECT_EQ(KeepObject::current.get(), first);
  EXPECT_EQ(rt.findComponents<KeepObject>().size(), 1u);
}

TEST(HandlerObjectTest, FindsDirectChildrenOnlyByExactName) {
  veld::Runtime rt;
  auto& root = rt.createObject("root");
  auto& h = root.addComponent<HandlerObject>();
  root.createChild("Panel").createChild("Deep");
  EXPECT_NE(h.FindChildByName("Panel"), nullptr);
  EXPECT_EQ(h.FindChildByName("panel"), nullptr);
  EXPECT_EQ(h.FindChildByName("Deep"), nullptr);
}

}  // namespace

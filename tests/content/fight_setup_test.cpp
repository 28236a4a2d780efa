// The fight's set-up on the real scene: which fighters the stored mode and
// ids show, the hero's stats and emblem, the arena, the transformation-trial
// offer and the fade-in that hands over to the banner.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/ui/joystick.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/hold_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/character_services.h"
#include "game/core/data/item_services.h"
#include "tests/content/fight_scene.h"

namespace {

using fight_test::FightScene;
using Veldrun::View::Game::GameView;
using Veldrun::View::Game::PlayerView;

// Index of the one active child of a fighter list, -1 when none or several.
int activeChild(const veld::SceneObject* list) {
  int found = -1;
  // A null list skips the loop and gives -1, the same answer as a list with no active child.
  for (std::size_t i = 0; list && i < list->childCount(); ++i)
    if (list->child(i)->activeSelf()) {
      // A second active child ends the search with -2, so two fighters shown at once cannot pass
      // for an expected index.
      if (found >= 0) return -2;
      found = static_cast<int>(i);
    }
  return found;
}

// shownHero() and shownEnemy() use gv() without a null check, so they may be called only once
// start() has built the scene.
struct Setup : FightScene {
  int shownHero() const { return activeChild(gv()->listPlayer.get()); }
  int shownEnemy() const { return activeChild(gv()->listEnemy.get()); }
  // An empty handle gives "?", which matches no icon path, so a missing image fails the comparison
  // instead of crashing the test.
  std::string avatar(const veld::Handle<veld::Image>& img) const { return img ? img->sprite : "?"; }
  static std::string heroIcon(int id) { return "Sprites/Heroes/" + std::to_string(id) + "/avatar"; }
  // Finds the fragment anywhere in a warning's text. A test that loads several fights has to clear
  // the log between them, or a warning from an earlier fight would count for a later one.
  bool warned(const std::string& fragment) const {
    for (const auto& l : linesAt(veld::log::Level::Warning))
      if (l.find(fragment) != std::string::npos) return true;
    return false;
  }
};

// ---------------------------------------------------------------- fighters

TEST_F(Setup, StoredModeAndIdsPickTheFighters) {
  struct Case {
    const char* name;
    std::function<void(veld::PreferenceStore&)> prepare;
    // The hero's number serves both as child index in listPlayer and as folder in the icon path.
    // The opponent needs two numbers because they differ: story 11 shows child 3 with the icon
    // from folder 0.
    int hero, enemyChild, enemyAvatar;
    bool tutorial;
    // Checked in both directions: a row with false also fails if the fallback warning does appear.
    bool warns;
  };
  const std::vector<Case> cases = {
      {"first start is the tutorial", [](auto&) {}, 0, 1, 3, true, false},
      {"isTut in capitals counts",
       [](auto& s) {
         // Hero 4 is stored here, yet the row expects hero 0: the tutorial picks its own fighters
         // whatever the ids say.
         s.setString("isTut", "TRUE");
         s.setInt("idHero", 4);
       },
       0, 1, 3, true, false},
      {"story 1",
       [](auto& s) {
         s.setString("isTut", "false"), s.setString("", "storyPlay"), s.setInt("idHero", 2), s.setInt("idEnemy", 1);
       },
       2, 1, 3, false, false},
      {"story 14 is opponent object 1 again",
       [](auto& s) {
         s.setString("isTut", "FALSE"), s.setString("", "storyPlay"), s.setInt("idHero", 3), s.setInt("idEnemy", 14);
       },
       3, 1, 3, false, false},
      {"story 3",
       [](auto& s) {
         s.setString("isTut", "false"), s.setString("", "storyPlay"), s.setInt("idHero", 9), s.setInt("idEnemy", 3);
       },
       9, 9, 9, false, false},
      {"story 11",
       [](auto& s) {
         s.setString("isTut", "false"), s.setString("", "storyPlay"), s.setInt("idHero", 1), s.setInt("idEnemy", 11);
       },
       1, 3, 0, false, false},
      {"story 17",
       [](auto& s) {
         s.setString("isTut", "false"), s.setString("", "storyPlay"), s.setInt("idHero", 1), s.setInt("idEnemy", 17);
       },
       1, 2, 6, false, false},
      {"story 20",
       [](auto& s) {
         s.setString("isTut", "false"), s.setString("", "storyPlay"), s.setInt("idHero", 1), s.setInt("idEnemy", 20);
       },
       1, 7, 2, false, false},
      {"fight mode 10",
       [](auto& s) {
         // "maybe" is neither true nor false and must not start the tutorial. The opponent comes
         // from idBossFP in this mode, and id 10 gives the same fighter as story 17.
         s.setString("isTut", "maybe"), s.setString("", "fightPlay"), s.setInt("idHero", 5), s.setInt("idBossFP", 10);
       },
       5, 2, 6, false, false},
      {"multiplayer 8",
       [](auto& s) {
         s.setString("isTut", "false"), s.setString("", "multiplay"), s.setInt("idHero", 6),
             s.setInt("idBossMultiPlayer", 8);
       },
       6, 4, 4, false, false},
      {"hero trial shows the offered hero",
       [](auto& s) {
         // The offered hero, 8, takes the place of the stored hero 1, while the opponent still
         // follows idEnemy.
         s.setString("isTut", "false"), s.setString("", "storyPlay"), s.setInt("idHero", 1), s.setInt("idEnemy", 2),
             s.setInt("isTestedHeroes", 1), s.setInt("idheroGift", 8);
       },
       8, 0, 1, false, false},
      // No opponent for the mode and id: the first opponent stands in.
      {"fight mode without an id",
       [](auto& s) {
         s.setString("isTut", "false"), s.setString("", "fightPlay"), s.setInt("idHero", 2), s.setInt("idBossFP", 0);
       },
       2, 1, 3, false, true},
      {"story 21",
       [](auto& s) {
         s.setString("isTut", "false"), s.setString("", "storyPlay"), s.setInt("idHero", 2), s.setInt("idEnemy", 21);
       },
       2, 1, 3, false, true},
      {"unknown mode",
       [](auto& s) {
         // Id 5 is a valid story opponent, child 6 in the rows below, but without a known mode it
         // is not used and child 1 stands in.
         s.setString("isTut", "false"), s.setString("", "arcade"), s.setInt("idHero", 2), s.setInt("idEnemy", 5);
       },
       2, 1, 3, false, true},
      // No hero id outside the tutorial plays hero 0.
      {"no hero id",
       [](auto& s) { s.setString("isTut", "false"), s.setString("", "storyPlay"), s.setInt("idEnemy", 5); }, 0, 6, 5,
       false, false},
      {"hero id out of range",
       [](auto& s) {
         // An id out of range ends at hero 0 like a missing one, but with a warning. The opponent
         // is still the one idEnemy asks for.
         s.setString("isTut", "false"), s.setString("", "storyPlay"), s.setInt("idHero", 12), s.setInt("idEnemy", 5);
       },
       0, 6, 5, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one store, so a key left behind, such as isTestedHeroes from the trial row,
    // would change the hero of the rows after it.
    store.deleteAll();
    lines.clear();
    c.prepare(store);
    start();
    GameView* v = gv();
    // The helpers below dereference gv(), so a missing view has to end the test here.
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->isTutorial, c.tutorial);
    EXPECT_EQ(shownHero(), c.hero);
    EXPECT_EQ(shownEnemy(), c.enemyChild);
    EXPECT_EQ(avatar(v->img_AvtPlayer), heroIcon(c.hero));
    EXPECT_EQ(avatar(v->img_AvtEnemy), heroIcon(c.enemyAvatar));
    ASSERT_NE(hero(), nullptr);
    // Compares addresses, not names: the PlayerView the fight works with must sit on the very
    // object that is visible in the list.
    EXPECT_EQ(&hero()->object(), v->listPlayer->child(static_cast<std::size_t>(c.hero)));
    ASSERT_NE(enemy(), nullptr);
    EXPECT_EQ(&enemy()->object(), v->listEnemy->child(static_cast<std::size_t>(c.enemyChild)));
    // The view holds the opponent twice, as an object and as its EnemyView component, and both
    // have to lead to the same object.
    EXPECT_EQ(v->enemy.get(), &enemy()->object());
    // start() has already run one frame, so the exact comparison also leaves no room for a fighter
    // having drifted in it.
    EXPECT_EQ(hero()->object().position().x, -6.1f);
    EXPECT_EQ(enemy()->object().position().x, 6.1f);
    EXPECT_EQ(hero()->countWin, 1);
    EXPECT_EQ(enemy()->countWin, 1);
    EXPECT_EQ(warned("; the fight plays"), c.warns);
    // front() is evaluated only when the expectation fails, which means the list holds at least
    // one error.
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
}

// Nothing is stored beforehand. The flag is read from the live store and from the saved copy,
// because a value that was set but not saved would pass the first check alone.
TEST_F(Setup, FirstStartStoresTheTutorialFlagAndSavesIt) {
  start();
  EXPECT_EQ(store.getString("isTut"), "true");
  EXPECT_EQ(savedString("isTut"), "true");
  EXPECT_TRUE(gv()->isTutorial);
  // The tutorial's arena also shows the second arena effect.
  EXPECT_TRUE(gv()->effMap->child(1)->activeSelf());
  EXPECT_FALSE(gv()->btnRegenHealth->interactableSelf());
  EXPECT_FALSE(gv()->btnFreeCoins->interactableSelf());
}

// ---------------------------------------------------------------- hero stats

TEST_F(Setup, HeroStatsComeFromItsRecord) {
  storyFight(0, 1);
  // Jinsai's table health is 450 and mana 100; upgrades are stored values.
  CharacterServices().SaveVariablesChar(0, 540, 130, 12, 14, 18, 20, 2);
  start();
  const PlayerView* p = hero();
  ASSERT_NE(p, nullptr);
  // The stored health's lead over the base counts as a percentage of the base: 540 - 450 = 90, so
  // 450 + 450 * 90 / 100 = 855, the number the label shows further down.
  EXPECT_FLOAT_EQ(p->Health, 450 + 450 * 90 / 100.0f);
  EXPECT_FLOAT_EQ(gv()->healthPLFirst, p->Health);
  // The base stays at the table's value; the upgrade changes Health and not heatlhDefault.
  EXPECT_FLOAT_EQ(p->heatlhDefault, 450);
  EXPECT_FLOAT_EQ(p->Mana, 130);
  EXPECT_FLOAT_EQ(p->manaDefault, 100);
  EXPECT_FLOAT_EQ(p->Armor, 12);
  EXPECT_FLOAT_EQ(p->Resist, 14);
  EXPECT_FLOAT_EQ(p->Melee, 18);
  EXPECT_FLOAT_EQ(p->Spell, 20);
  EXPECT_FLOAT_EQ(p->dameSkill1, 30);
  EXPECT_FLOAT_EQ(p->dameSkill2, 36);
  EXPECT_FLOAT_EQ(p->dameSkill3, 45);
  EXPECT_FLOAT_EQ(p->dameMelee, 10);
  EXPECT_EQ(gv()->txt_healthPL->text(), "855");
  EXPECT_FLOAT_EQ(gv()->STTSkill, 0.1f);
}

TEST_F(Setup, TrialHeroFightsWithFixedDamages) {
  // Hero 0 is stored, but the trial flag and idheroGift put hero 2 into the fight.
  storyFight(0, 1);
  store.setInt("isTestedHeroes", 1);
  store.setInt("idheroGift", 2);
  start();
  const PlayerView* p = hero();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(&p->object(), gv()->listPlayer->child(2));
  EXPECT_FLOAT_EQ(p->dameSkill1, 30);
  EXPECT_FLOAT_EQ(p->dameSkill2, 35);
  EXPECT_FLOAT_EQ(p->dameSkill3, 25);
  EXPECT_FLOAT_EQ(p->dameMelee, 20);
  EXPECT_FLOAT_EQ(p->manaDefault, 150);  // Ilvane's own record
}

// Loads the fight once without an emblem for the base values, then once for each slot, and works
// out the expected stats from the emblem's own record, so the test follows changes in the item
// table.
TEST_F(Setup, EquippedEmblemRaisesTheHeroStats) {
  ItemServices items;
  ItemEquipServicesLocal& service = items;
  struct Stats {
    float health, mana, armor, resist, melee, spell, critRate, critPower;
  };
  const auto read = [](const PlayerView& p) {
    return Stats{p.Health, p.Mana, p.Armor, p.Resist, p.Melee, p.Spell, p.critRate, p.critPower};
  };
  storyFight(3, 1);
  start();
  const Stats base = read(*hero());
  const float healthFirst = gv()->healthPLFirst;
  // The picture without an emblem, expected again for the slots that have none.
  const std::string plainPicture = hero()->obj_ItemEquip->getComponent<veld::SpriteRenderer>()->sprite();
  // Raises s by v percent: pct(200, 15) is 230.
  const auto pct = [](float s, float v) { return s + v * s / 100; };

  // The loop runs one step past each end of the valid slots 0..7, so -1 and 8 test that a bad slot
  // changes nothing.
  for (int slot = -1; slot <= 8; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    storyFight(3, 1);
    store.setInt("iditem", slot);
    start();
    const Stats got = read(*hero());
    // Starting from the base means that each stat the switch leaves alone must come out unchanged.
    Stats want = base;
    // Slots count from 0 and record ids from 1, so slot 7 reads record 8. For slots -1 and 8 the
    // record is fetched but its values are not used.
    const ItemEquip r = service.getItemEquipById(slot + 1);
    switch (slot) {
      case 0:
        want.mana = pct(base.mana, r.value1), want.melee = pct(base.melee, r.value2),
        want.spell = pct(base.spell, r.value3);
        break;
      case 1:
        want.health = pct(base.health, r.value1), want.armor = pct(base.armor, r.value2),
        want.resist = pct(base.resist, r.value3);
        break;
      case 2: want.mana = pct(base.mana, r.value1), want.armor = pct(base.armor, r.value2); break;
      case 3: want.health = pct(base.health, r.value1), want.resist = pct(base.resist, r.value2); break;
      case 4: want.health = pct(base.health, r.value1), want.melee = pct(base.melee, r.value2); break;
      case 5: want.mana = pct(base.mana, r.value1), want.spell = pct(base.spell, r.value2); break;
      // The percentage for this slot is in value2, while the other mana emblems take theirs from
      // value1.
      case 6: want.mana = pct(base.mana, r.value2); break;
      // These bonuses are added as they are, not applied as a percentage of the base.
      case 7: want.critRate = base.critRate + r.value1, want.critPower = base.critPower + r.value2; break;
      default: break;  // no bonus and no picture outside 0..7
    }
    EXPECT_FLOAT_EQ(got.health, want.health);
    EXPECT_FLOAT_EQ(got.mana, want.mana);
    EXPECT_FLOAT_EQ(got.armor, want.armor);
    EXPECT_FLOAT_EQ(got.resist, want.resist);
    EXPECT_FLOAT_EQ(got.melee, want.melee);
    EXPECT_FLOAT_EQ(got.spell, want.spell);
    EXPECT_FLOAT_EQ(got.critRate, want.critRate);
    EXPECT_FLOAT_EQ(got.critPower, want.critPower);
    // The emblem comes after the bar scale was taken.
    EXPECT_FLOAT_EQ(gv()->healthPLFirst, healthFirst);
    const auto* shown = hero()->obj_ItemEquip->getComponent<veld::SpriteRenderer>();
    ASSERT_NE(shown, nullptr);
    if (slot >= 0 && slot <= 7)
      EXPECT_EQ(shown->sprite(), gv()->lstIconsEquip[static_cast<std::size_t>(slot)]);
    else
      EXPECT_EQ(shown->sprite(), plainPicture);
  }
}

// ---------------------------------------------------------------- the arena

TEST_F(Setup, ArenaLayersEffectAndMusicAgree) {
  // Arenas are numbered 1 to 4 and used directly as indexes, so entry 0 stays unused.
  std::vector<bool> seen(5, false);
  for (int run = 0; run < 12; ++run) {
    storyFight(1, 2);
    // Fixed seeds, 1 for the first run and 7920 for the second, make the twelve arenas the same on
    // each test run. The seed has to be set before start(), which picks the arena.
    veld::random().seed(static_cast<std::uint64_t>(run) * 7919u + 1u);
    start();
    const GameView* v = gv();
    const std::string first = v->bg[0]->getComponent<veld::SpriteRenderer>()->sprite();
    // rfind with position 0 tests for a prefix. "Sprites/" has eight characters, so in
    // "Sprites/3/bg3_1" the arena digit is at index 8.
    ASSERT_EQ(first.rfind("Sprites/", 0), 0u) << first;
    const int a = first[8] - '0';
    ASSERT_GE(a, 1);
    ASSERT_LE(a, 4);
    seen[static_cast<std::size_t>(a)] = true;
    // Layers count from 1 and bg from 0: for arena 3, bg[1] must show "Sprites/3/bg3_2".
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(v->bg[static_cast<std::size_t>(k - 1)]->getComponent<veld::SpriteRenderer>()->sprite(),
                "Sprites/" + std::to_string(a) + "/bg" + std::to_string(a) + "_" + std::to_string(k));
    // Outside the tutorial exactly one effect is on, at the arena's number less one.
    for (std::size_t i = 0; i < v->effMap->childCount(); ++i)
      EXPECT_EQ(v->effMap->child(i)->activeSelf(), i == static_cast<std::size_t>(a - 1)) << "effect " << i;
  }
  EXPECT_TRUE(seen[1] && seen[2] && seen[3] && seen[4]) << "twelve fights never showed every arena";
}

// ---------------------------------------------------------------- fade-in and banner

TEST_F(Setup, FadeInHandsOverToTheBannerThenTheBattle) {
  storyFight(1, 2);
  store.setInt("firstLose", 1);
  start();
  GameView* v = gv();
  EXPECT_TRUE(v->img_nen->object().activeSelf());
  EXPECT_FALSE(v->joysticks->activated());
  EXPECT_FALSE(v->battleStarted);
  EXPECT_EQ(v->txt_roundTime->text(), "90");
  // Just short of the 2 s fade: the cover is still active but almost transparent, about 0.05 if it
  // fades evenly.
  seconds(1.9f);
  EXPECT_TRUE(v->img_nen->object().activeSelf());
  EXPECT_LT(v->img_nen->alpha(), 0.1f);
  // 2.1 s in total, past the end of the fade, so the cover is gone and the banner has just begun.
  seconds(0.2f);
  EXPECT_FALSE(v->img_nen->object().activeSelf());
  EXPECT_TRUE(v->banners->object().activeSelf());
  EXPECT_FALSE(v->pn_tutorials->activeSelf());
  // Skills 2 and 3 start unbought with their overlay hidden (the distance
  // rule decides from here whether they are usable).
  EXPECT_FALSE(v->isOpenSkill2 || v->isOpenSkill3);
  for (veld::Button* b : {v->btnSkill2.get(), v->btnSkill3.get()}) EXPECT_FALSE(b->object().child(1)->activeSelf());
  // The banner ends about 4.6 s after loading, 2 s of fade and 2.6 s of its own. This stops at 4.4
  // s, and the next 0.2 s reaches the end.
  seconds(2.3f);
  EXPECT_FALSE(v->battleStarted);
  seconds(0.2f);
  EXPECT_TRUE(v->battleStarted);
  EXPECT_TRUE(v->joysticks->activated());
  // The first frame of the battle ticks the clock.
  EXPECT_EQ(v->txt_roundTime->text(), "89");
}

// ---------------------------------------------------------------- trial offer

TEST_F(Setup, FourthFightOffersTheTransformationTrial) {
  struct Case {
    const char* name;
    int hero;
    // The count stored before loading, which does not yet include this fight: 3 means that the
    // fourth is about to start.
    int countMatch;
    bool triedBefore, testedHero, unlocked;
    bool offer;
  };
  const std::vector<Case> cases = {
      {"third fight", 3, 2, false, false, false, false},
      {"fourth fight", 3, 3, false, false, false, true},
      {"hero 0 has no picture", 0, 3, false, false, false, true},
      {"tried before", 3, 3, true, false, false, false},
      {"hero trial", 3, 3, false, true, false, false},
      {"transformation owned", 3, 9, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.deleteAll();
    storyFight(c.hero, 4);
    store.setInt("countMatch", c.countMatch);
    if (c.triedBefore) store.setInt("isTryHero" + std::to_string(c.hero), 1);
    // The trial hero is the same as the stored one, so the row differs from the plain fourth fight
    // only by the trial itself.
    if (c.testedHero) {
      store.setInt("isTestedHeroes", 1);
      store.setInt("idheroGift", c.hero);
    }
    // The offer is decided by the time start() returns, so the unlock has to be saved before it.
    if (c.unlocked) CharacterServices().SaveUnlockTranform(c.hero, true);
    start();
    const GameView* v = gv();
    EXPECT_EQ(v->pn_TryTransform->activeSelf(), c.offer);
    EXPECT_EQ(v->pn_POPUP->activeSelf(), c.offer);
    EXPECT_EQ(v->pauseGame, c.offer);
    // An offer sets the count back to 0, and otherwise the fight is added: 2 becomes 3, and 9
    // becomes 10 for an owned transformation.
    EXPECT_EQ(store.getInt("countMatch"), c.offer ? 0 : c.countMatch + 1);
    // Hero h has picture h - 1, so hero 3 shows picture 2. The check for hero >= 1 comes first
    // because 0 - 1 converted to size_t would be a huge index.
    const veld::SceneObject* pictures = v->pn_TryTransform->child(1);
    for (std::size_t i = 0; i < pictures->childCount(); ++i)
      EXPECT_EQ(pictures->child(i)->activeSelf(), c.offer && c.hero >= 1 && i == static_cast<std::size_t>(c.hero - 1))
          << "picture " << i;
  }
}

TEST_F(Setup, BattleWaitsWhileTheTrialOfferIsOpen) {
  storyFight(3, 4);
  store.setInt("countMatch", 3);
  store.setInt("firstLose", 1);
  start();
  GameView* v = gv();
  ASSERT_TRUE(v->pauseGame);
  // Far longer than the 4.6 s that the fade and banner normally take, so a battle not held back by
  // the offer would have started.
  seconds(8);
  EXPECT_FALSE(v->battleStarted);
  EXPECT_FALSE(v->banners->object().activeSelf());
  EXPECT_FALSE(v->joysticks->activated());
  EXPECT_EQ(v->roundTime, 90);
  // Declining the offer lets the banner run and start the battle.
  hud()->CloseTryTransformPopup();
  EXPECT_FALSE(v->pn_TryTransform->activeSelf());
  // The banner is checked after one more frame, since closing the offer releases the sequence and
  // the next update carries it on.
  frames(1);
  EXPECT_TRUE(v->banners->object().activeSelf());
  EXPECT_FALSE(v->battleStarted);
  // Long enough for the 2.6 s banner but not for another 2 s fade before it, so the fade must not
  // run again.
  seconds(2.7f);
  EXPECT_TRUE(v->battleStarted);
  EXPECT_TRUE(v->joysticks->activated());
}

}  // namespace

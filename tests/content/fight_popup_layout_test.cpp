// What a player sees over the fight: pop-ups drawn above the fight banner
// and above each other in the order they open (the result panels lowest),
// taking the taps where they are drawn; and every pop-up's texts, buttons
// and pictures inside its panel, apart from each other, each text fitting
// its own rectangle, in every state the fight puts the pop-up in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/services/ad_network.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/core/tables/keys.h"
#include "game/core/tables/texts.h"
#include "game/fight/fight_children.h"
#include "game/platform/qv_interface.h"
#include "tests/content/fight_scene.h"

namespace {

using P = Veldrun::Fight::PopupChild;
using Data = GlobalData::KEYDATA;
using GameKey = PlayerConstant::KEYGAME;

// Counted at 60 frames a second: 2 s at half speed last 4 s, which is 240 frames, and five more
// cover the step that opens the pop-up.
constexpr int kPopupFrames = 245;   // the result pop-ups open 2 s of game time after the knockout, at half speed
constexpr float kPanelMargin = 12;  // the panels' drawn border

// A rectangle kept as its four edges. Both comparisons allow half a unit, so rounding or edges
// that merely touch do not fail a layout.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // With the half-unit slack, a box starting at x 11.6 still lies within one starting at 12, while
  // one starting at 11.4 does not.
  bool within(const Box& o) const {
    return x0 >= o.x0 - 0.5f && y0 >= o.y0 - 0.5f && x1 <= o.x1 + 0.5f && y1 <= o.y1 + 0.5f;
  }
  // The shared part must exceed half a unit on both axes. Spans 0 to 10 and 9 to 20 share 1 and
  // count; 9.6 to 20 shares 0.4 and does not.
  bool overlaps(const Box& o) const {
    return std::min(x1, o.x1) - std::max(x0, o.x0) > 0.5f && std::min(y1, o.y1) - std::max(y0, o.y0) > 0.5f;
  }
  // The box must be wider and higher than twice the margin, or its edges change places.
  Box inset(float m) const { return {x0 + m, y0 + m, x1 - m, y1 - m}; }
};
std::ostream& operator<<(std::ostream& o, const Box& b) {
  return o << "(" << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1 << ")";
}
Box boxOf(const veld::SceneObject& obj) {
  const veld::ScreenRect r = veld::screenRectOf(obj);
  return {r.min.x, r.min.y, r.max().x, r.max().y};
}

// Where a label's lines are drawn: their measured extent, placed in the
// label's rectangle by its alignment.
Box inkOf(const veld::Text& t) {
  const Box r = boxOf(t.object());
  const veld::TextLayout l = t.layout();
  // The alignment's number is read as a three by three grid: the remainder gives the column, the
  // quotient the row. Value 5 gives column 2 and row 1, the far horizontal edge at middle height.
  // Reordering that enum would break this.
  const int h = static_cast<int>(t.alignment) % 3, v = static_cast<int>(t.alignment) / 3;
  const float x = h == 0 ? r.x0 : h == 1 ? (r.x0 + r.x1 - l.width) / 2 : r.x1 - l.width;
  const float y = v == 0 ? r.y0 : v == 1 ? (r.y0 + r.y1 - l.height) / 2 : r.y1 - l.height;
  return {x, y, x + l.width, y + l.height};
}

// The walk starts at the parent of b, so an object is not its own ancestor, and a null b gives
// false.
bool isAncestor(const veld::SceneObject* a, const veld::SceneObject* b) {
  for (const veld::SceneObject* o = b ? b->parent() : nullptr; o; o = o->parent())
    if (o == a) return true;
  return false;
}

struct FightPopups : fight_test::FightScene {
  // Everything goes into the store before start(), so the scene is built from these values. The
  // opponent's id has a key of its own in fightPlay; the other modes used here write idEnemy.
  void fight(const std::string& mode, int enemy) {
    store.setString(Data::isTut, "false");
    store.setString(GameKey::modeGame, mode);
    store.setInt(GameKey::idHero, 0);
    if (mode == GameKey::modeFightPlay)
      store.setInt(GameKey::idBossFightPlay, enemy);
    else
      store.setInt(GameKey::idEnemy, enemy);
    start();
    untilBattle();
  }
  // Health is emptied by hand and the check called directly, so the knockout comes at a known
  // moment without a hit having to land.
  void koHero() {
    hero()->Health = 0;
    hero()->CheckDie();
  }
  void koEnemy() {
    enemy()->Heath = 0;
    enemy()->CheckDie();
  }
  // The results' interstitial is an overlay of its own, above the scene; closed here.
  void closeAd() {
    // Skipping is asked for only while an ad is showing; the two frames after it run either way.
    if (veld::adNetwork().showing()) veld::adNetwork().skip();
    frames(2);
  }
  // The pop-up on top: each one's dimmed sheet covers the screen, so the
  // screen's corner hits the one drawn last.
  std::string top() const {
    // The point lies 4 units in from the screen's edge, away from the panels, so only a
    // full-screen sheet is expected to catch it.
    const veld::SceneObject* o = veld::ui().pick({4, 716});
    return o ? o->name() : "<nothing>";
  }
  // Gives null when the pop-up or the child is missing, so a caller that dereferences the result
  // relies on both being there.
  veld::SceneObject* named(std::size_t popupIndex, std::string_view child) const {
    veld::SceneObject* p = popup(popupIndex);
    return p ? p->findChild(child) : nullptr;
  }
};

// ---------------------------------------------------------------- stacking

TEST_F(FightPopups, PauseDuringTheFightBannerIsDrawnAndTappedAboveIt) {
  // The pause is opened while the banner is still up, so the battle is not waited for here.
  storyFight(3, 2);
  start();
  // The banner may not exist in the first frames, hence the null check before its state is asked.
  ASSERT_TRUE(runUntil([&] { return at("Banner/FightArt") && at("Banner/FightArt")->activeInHierarchy(); }, 5));
  ASSERT_TRUE(tap("btnPause"));
  ASSERT_TRUE(popup(P::kPause)->activeInHierarchy());
  ASSERT_TRUE(at("Banner/FightArt")->activeInHierarchy()) << "the banner stands still under the pause";

  // Whatever is drawn last over the middle of RESUME is RESUME's.
  const Box resume = boxOf(*named(P::kPause, "btnResume"));
  const veld::Vec2 mid{(resume.x0 + resume.x1) / 2, (resume.y0 + resume.y1) / 2};
  veld::DrawList list;
  veld::collectDrawList(list);
  const veld::DrawItem* last = nullptr;
  // The list is walked in drawing order and each hit replaces the one before, so the item left at
  // the end is the one on top. An item centred at x 100 and 40 wide covers 80 to 120.
  for (const veld::DrawItem* i : list.sorted())
    if (i->space == veld::DrawSpace::Screen && std::abs(i->center.x - mid.x) <= i->size.x / 2 &&
        std::abs(i->center.y - mid.y) <= i->size.y / 2)
      last = i;
  ASSERT_NE(last, nullptr);
  // The button's caption has to be the very last item; a banner picture or text drawn later would
  // show up here by its name.
  EXPECT_EQ(last->text, "RESUME") << "drawn over RESUME: \"" << last->text << "\" " << last->sprite;

  ASSERT_TRUE(tap("PopupPause/btnResume"));
  EXPECT_FALSE(popup(P::kPause)->activeInHierarchy());
  // The tap must also set the clock running at full speed again, not just hide the panel.
  EXPECT_EQ(timeScale(), 1.0f);
}

// One pair of overlapping pop-ups: the name on top before the tap, the button tapped, and the name
// that must appear beneath once it closes.
struct StackCase {
  const char* name;
  std::function<void(FightPopups&)> play;  // up to the results
  std::string topBefore;
  const char* close;  // tapped on the pop-up on top
  std::string topAfter;
};
std::ostream& operator<<(std::ostream& o, const StackCase& c) { return o << c.name; }

class PopupStack : public FightPopups, public ::testing::WithParamInterface<StackCase> {};

TEST_P(PopupStack, APopUpOpenedOverTheResultsIsOnTopAndTakesTheTap) {
  const StackCase& c = GetParam();
  // The steps depend on their order: play up to the results, remove the ad that would lie over
  // them, and only then ask what is on top.
  c.play(*this);
  closeAd();
  EXPECT_EQ(top(), c.topBefore);
  ASSERT_TRUE(tap(c.close));
  EXPECT_EQ(top(), c.topAfter);
}

// The tests are named by index, because googletest accepts no spaces or punctuation in a
// parameter's name and the descriptions have both.
INSTANTIATE_TEST_SUITE_P(
    Results, PopupStack,
    ::testing::Values(StackCase{"the buy-or-try offer made at the knockout, over the defeat that follows",
                                [](FightPopups& f) {
                                  // Two defeats are already counted, so the coming one is the
                                  // third, which brings the offer.
                                  f.store.setInt(Data::countLose, 2);
                                  // One result is already counted, so this is the second and the
                                  // rating prompt stays shut; otherwise it could be the one on
                                  // top.
                                  f.store.setInt(Data::countCheckRate, 1);
                                  f.fight(GameKey::modeStoryPlay, 1);
                                  f.koHero();
                                  f.frames(kPopupFrames);
                                },
                                "pn_BuyOrTestHeroes", "pn_BuyOrTestHeroes/btnClose", "popup_Lose"},
                      StackCase{"the hero-1 unlock, opened with the victory",
                                [](FightPopups& f) {
                                  f.store.setInt(Data::countCheckRate, 1);
                                  // Beating opponent 2 moves the ladder to 3, the step that opens
                                  // the hero-1 offer.
                                  f.fight(GameKey::modeStoryPlay, 2);
                                  f.koEnemy();
                                  f.frames(kPopupFrames);
                                },
                                "popup_UnlockHeroes", "popup_UnlockHeroes/btnClose", "popup_Victory"},
                      StackCase{"the gift box, a second after the victory",
                                [](FightPopups& f) {
                                  f.store.setInt(Data::countCheckRate, 1);
                                  f.fight(GameKey::modeStoryPlay, 1);
                                  f.koEnemy();
                                  // The victory sets the clock back to full speed, so 70 more
                                  // frames are about 1.17 s, just past the gift box's delay of 1
                                  // s.
                                  f.frames(kPopupFrames + 70);
                                },
                                "pn_GiftBox", "pn_GiftBox/btnClose", "popup_Victory"},
                      StackCase{"the rating prompt, opened before the victory in the same step",
                                [](FightPopups& f) {
                                  // The result counter is left unset, so this is the first result
                                  // and the rating prompt opens.
                                  f.fight(GameKey::modeStoryPlay, 1);
                                  f.koEnemy();
                                  f.frames(kPopupFrames);
                                },
                                "pn_Rate", "pn_Rate/btnLater", "popup_Victory"}),
    [](const ::testing::TestParamInfo<StackCase>& i) { return std::to_string(i.index); });

// ---------------------------------------------------------------- layout

// One state of a pop-up: what the fight switches on and writes before it is seen.
struct LayoutCase {
  const char* name;
  std::size_t popup;
  // Runs after the pop-up has been switched on, so what it writes comes last.
  std::function<void(FightPopups&, veld::SceneObject&)> set;  // null: as built
};

// Switches the text on as well as writing it, so a label that is hidden as built is measured too.
// A failed assertion leaves only this helper; the test goes on.
void label(veld::SceneObject& popup, std::string_view path, const std::string& text) {
  veld::SceneObject* o = popup.findChild(path);
  ASSERT_NE(o, nullptr) << path;
  o->setActive(true);
  o->getComponent<veld::Text>()->setText(text);
}
void show(veld::SceneObject& popup, std::string_view path, bool on) {
  veld::SceneObject* o = popup.findChild(path);
  ASSERT_NE(o, nullptr) << path;
  o->setActive(on);
}

// Every pop-up's texts fit their rectangles, and its texts, buttons and
// pictures lie inside its panel without covering each other.
void expectLaidOut(veld::SceneObject& popup) {
  // The free-coins pop-up names its panel differently, so that name is tried second.
  veld::SceneObject* panel = popup.findChild("Panel");
  if (!panel) panel = popup.findChild("pn_FreeCoin");
  ASSERT_NE(panel, nullptr) << popup.name() << " has no panel";
  // Elements must stay clear of the drawn border, not just inside the panel's outer rectangle.
  const Box inner = boxOf(*panel).inset(kPanelMargin);

  struct Element {
    const veld::SceneObject* obj;
    Box box;
  };
  std::vector<Element> elements;
  std::vector<veld::Text*> texts;
  popup.getComponentsInChildren<veld::Text>(texts, false);
  for (const veld::Text* t : texts) {
    const std::string where = t->object().name() + " \"" + t->text() + "\"";
    const veld::TextLayout l = t->layout();
    EXPECT_TRUE(l.fits) << where << ": " << l.width << " x " << l.height << " in " << boxOf(t->object());
    // A caption is a text sitting directly under a button. Its fit has been checked above, but the
    // button's box stands for it below, as a caption is meant to cover its button.
    const bool caption = t->object().getComponent<veld::Button>() == nullptr && t->object().parent() &&
                         t->object().parent()->getComponent<veld::Button>();
    if (!caption) elements.push_back({&t->object(), inkOf(*t)});
  }
  std::vector<veld::Button*> buttons;
  popup.getComponentsInChildren<veld::Button>(buttons, false);
  for (const veld::Button* b : buttons) elements.push_back({&b->object(), boxOf(b->object())});
  std::vector<veld::Image*> images;
  popup.getComponentsInChildren<veld::Image>(images, false);
  for (const veld::Image* i : images) {
    const veld::SceneObject& o = i->object();
    // Left out are the dimmed sheet, the panel itself, pictures that belong to a button already
    // listed, and fully transparent ones, which a player can't see.
    if (&o == &popup || &o == panel || o.getComponent<veld::Button>() || i->color.a <= 0) continue;
    if (o.parent() && o.parent()->getComponent<veld::Button>()) continue;
    elements.push_back({&o, boxOf(o)});
  }

  for (const Element& e : elements)
    EXPECT_TRUE(e.box.within(inner)) << e.obj->name() << " " << e.box << " leaves the panel " << inner;
  // Starting j after i compares each pair once and no element with itself.
  for (std::size_t i = 0; i < elements.size(); ++i)
    for (std::size_t j = i + 1; j < elements.size(); ++j) {
      const Element &a = elements[i], &b = elements[j];
      // A child is drawn on its parent by design, so nested elements may overlap; only unrelated
      // ones may not.
      if (isAncestor(a.obj, b.obj) || isAncestor(b.obj, a.obj)) continue;
      EXPECT_FALSE(a.box.overlaps(b.box))
          << a.obj->name() << " " << a.box << " covers " << b.obj->name() << " " << b.box;
    }
}

TEST_F(FightPopups, EveryPopUpsTextFitsItsPanelInEveryState) {
  // Builds a setter for the victory texts. The pointers are copied into it, which is enough
  // because they point to string literals.
  const auto results = [](const char* gold, const char* score, const char* gems) {
    return [=](FightPopups&, veld::SceneObject& p) {
      label(p, "vl_Score", score);
      label(p, "vl_Gold", gold);
      label(p, "vl_RP", gems);
    };
  };
  // The cases share one scene and nothing here resets a pop-up between them, so a later case of
  // the same pop-up starts from what the earlier one left. Keep their order in mind when adding
  // one.
  const std::vector<LayoutCase> cases{
      {"pause", P::kPause, nullptr},
      {"leave", P::kLeave, nullptr},
      {"victory in a story", P::kVictory, results("99999", "99999", "5")},
      {"victory in the other modes, doubled", P::kVictory,
       [&](FightPopups& f, veld::SceneObject& p) {
         // Starts from the story state, then swaps the story's button and note for the other
         // modes' button and the two extra amounts.
         results("99999", "99999", "5")(f, p);
         show(p, "btnNext", false);
         show(p, "txtStageUnlocked", false);
         show(p, "btnNewFight", true);
         label(p, "txt_GoldMore", "+   99999");
         label(p, "txt_KCMore", "+   5");
       }},
      {"defeat with its offers", P::kDefeat,
       [](FightPopups&, veld::SceneObject& p) {
         label(p, "vlLose_score", "99999");
         label(p, "vlLose_Gold", "99999");
         show(p, "pn_MakePower", true);
       }},
      {"defeat with the streak lost", P::kDefeat,
       [](FightPopups&, veld::SceneObject& p) {
         // The gold and score written by the case before are still in their labels; only the
         // offers and notes change.
         show(p, "btnReplay", false);
         show(p, "txtTryAgain", false);
         show(p, "txtRankLost", true);
         show(p, "pn_MakePower", true);
       }},
      {"tutorial done", P::kTutorialDone, nullptr},
      {"not enough gold", P::kNoGold, nullptr},
      {"transformation trial", P::kTryTransform,
       [](FightPopups&, veld::SceneObject& p) { show(p, "HeroPictures/Hero1", true); }},
      {"buy or try a hero", P::kBuyOrTry,
       [](FightPopups&, veld::SceneObject& p) { show(p, "HeroPictures/Hero9", true); }},
      {"rating note", P::kRatePopup, nullptr},
      {"free coins, as the platform fills it", P::kPush,
       [](FightPopups& f, veld::SceneObject&) {
         ASSERT_NE(QV_Interface::Current.get(), nullptr);
         // A long name tests the text that the click handler fills in; the next case covers the
         // empty name.
         QV_Interface::Current->nameAppPush = "Shadow Arena Legends of the Nine Realms";
         f.hud()->OnClickFreeCoins();
       }},
      {"free coins without a game's name", P::kPush,
       [](FightPopups& f, veld::SceneObject&) {
         ASSERT_NE(QV_Interface::Current.get(), nullptr);
         QV_Interface::Current->nameAppPush.clear();
         f.hud()->OnClickFreeCoins();
       }},
      {"hero on sale", P::kSaleHeroes, nullptr},
      {"rating prompt", P::kRatePanel, nullptr},
      {"gift box", P::kGiftBox, nullptr},
      {"unlock offer", P::kUnlockHero, nullptr},
      {"hero unlocked", P::kUnlockHero, [](FightPopups& f, veld::SceneObject&) { f.hud()->UnlockBrovak(1); }},
  };
  storyFight(0, 1);
  start();
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    veld::SceneObject* p = popup(c.popup);
    ASSERT_NE(p, nullptr);
    // The common parent must be on as well, or the pop-up would not count as active in the
    // hierarchy.
    gv()->pn_POPUP->setActive(true);
    p->setActive(true);
    if (c.set) c.set(*this, *p);
    ASSERT_TRUE(p->activeInHierarchy());
    expectLaidOut(*p);
    // Closed again, so the next case is laid out without this one open.
    p->setActive(false);
  }
}

}  // namespace

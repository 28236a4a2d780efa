// The hero screen: the ring's steps by taps (forward above the middle, back
// at or below it), the zones that centre a hero as the icons pass (scale,
// highlight, big picture, price, offers, voice and pitch, name and quote),
// the grid's markers, opening a profile, the transformation preview and
// the way back, and the names read at a fixed character.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sound_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/core/audio/list_sound.h"
#include "game/menu/equip_item.h"
#include "game/menu/hero_item.h"
#include "game/menu/hero_texts.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/set_aspect_ratio.h"
#include "game/menu/shop_manager.h"
#include "tests/content/menu_scene.h"

namespace {

using namespace Veldrun::Menu;
using menu_test::MenuScene;

// The tests seed the store, open the screen, turn the ring by calls or taps, and read the outcome
// from the ring icons, the labels, the big picture and the recorded sounds. The ring has ten
// places, and an icon's child index is its hero's id.
struct HeroScreen : MenuScene {
  // The hero screen's collection, with the ring at rest and its first centring done.
  void openHeroes() {
    // The store is not prepared here: a test calls pastTutorial() and writes its own keys first,
    // since the screen reads them when it opens.
    untilOpen();
    ASSERT_TRUE(tap("btnHero"));
    ASSERT_TRUE(runUntil([&] { return shown("pn_HeroCollection") && shown("listIcon"); }, 1));
    runFor(1.2);
  }
  HUDSelectHero* select() const { return comp<HUDSelectHero>("pn_selectHero"); }
  veld::SceneObject* icon(int h) const { return at("listIcon/#" + std::to_string(h)); }
  // Turns the ring `steps` slots (positive forward) and waits for it to rest
  // and for the new centring's steps (0.2 s, the reveal 0.7 s).
  void turn(int steps) {
    // Steps are made one at a time, each from a ring at rest. The two extra frames let the icon
    // that arrived be taken as the centred one before the next step moves it away.
    for (int k = 0; k < std::abs(steps); ++k) {
      if (steps > 0)
        select()->MoveForwardItem();
      else
        select()->MoveBackItem();
      ASSERT_TRUE(runUntil([&] { return !select()->RingTurning(); }, 2));
      frames(2);
    }
    runFor(1);
  }
  // Finds the centred hero by the highlight on its icon and returns -1 while no icon carries one.
  int centred() const {
    for (int h = 0; h < 10; ++h)
      if (icon(h)->child(RingIconChild::kHighlight)->activeSelf()) return h;
    return -1;
  }
  veld::SoundSource* voice() const { return comp<veld::SoundSource>("soundChar"); }
  // Walks through every recorded event and keeps the clip of the last Play on the hero voice
  // source; the result is empty if that source has not played. The cast is to a reference, so it
  // throws if the active backend is not the recording one.
  std::string lastVoice() const {
    std::string clip;
    const auto& audio = dynamic_cast<veld::RecordingAudioBackend&>(veld::audioBackend());
    for (const veld::AudioEvent& e : audio.events())
      if (e.voice == voice()->voice() && e.kind == veld::AudioEvent::Kind::Play) clip = e.clip;
    return clip;
  }
  // The voice list is indexed by hero id.
  std::string voiceOf(int h) const { return comp<SoundMenuList>("soundChar")->lstVoices[static_cast<std::size_t>(h)]; }
  std::string bigPicture() const { return comp<veld::SpriteRenderer>("listHero")->sprite(); }
};

// Compares x and y only, with a small tolerance for float error; depth is left out.
bool samePlace(veld::Vec3 a, veld::Vec3 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }

// ---- the ring ----

TEST_F(HeroScreen, AStepMovesEachIconOntoItsNeighboursRecordedPlace) {
  pastTutorial();
  openHeroes();
  // A copy, because each step rewrites lstPos and the final checks need the places from before the
  // first step.
  const std::vector<veld::Vec3> start = select()->lstPos;
  ASSERT_EQ(start.size(), 10u);
  for (int h = 0; h < 10; ++h) EXPECT_TRUE(samePlace(icon(h)->position(), start[static_cast<std::size_t>(h)])) << h;
  struct Step {
    const char* name;
    int by;
  };
  for (const Step& s : {Step{"forward", 1}, Step{"back", -1}, Step{"back again", -1}}) {
    const std::vector<veld::Vec3> before = select()->lstPos;
    turn(s.by);
    for (int h = 0; h < 10; ++h) {
      // Forward moves icon h to the place of icon h + 1, back to that of h - 1. Adding 10 keeps
      // the remainder from going negative: icon 0 stepping back gives (0 - 1 + 10) % 10 = 9.
      const auto to = static_cast<std::size_t>((h + s.by + 10) % 10);
      EXPECT_TRUE(samePlace(icon(h)->position(), before[to])) << s.name << ": icon " << h;
      // The record must follow the icons, since the next step takes its targets from it.
      EXPECT_TRUE(samePlace(select()->lstPos[static_cast<std::size_t>(h)], before[to])) << s.name << ": recorded " << h;
    }
  }
  // Forward gave icon 9 icon 0's place; back twice gave icon 0 icon 9's, icon 5 icon 4's.
  EXPECT_TRUE(samePlace(icon(0)->position(), start[9]));
  // One step forward and two back make one step back in all, so each icon ends on the starting
  // place of the icon before it.
  EXPECT_TRUE(samePlace(icon(5)->position(), start[4]));
}

TEST_F(HeroScreen, ATapAboveTheMiddleStepsForwardAndAtOrBelowItBack) {
  pastTutorial();
  openHeroes();
  ASSERT_EQ(centred(), 0);
  ASSERT_FLOAT_EQ(icon(0)->position().y, select()->point1.y) << "the middle slot is the reference height";
  // Each tap starts from where the one before left the ring: 9 comes in from above, tapping it
  // again in the middle steps back to 0, and 1 comes in from below.
  struct Tap {
    int icon;  // tapped
    int centredAfter;
  };
  // Icon 9 sits above the middle: forward brings it in. The centred icon
  // (exactly at the reference height) steps back; icon 8 lies below then.
  for (const Tap& t : {Tap{9, 9}, Tap{9, 0}, Tap{1, 1}}) {
    ASSERT_TRUE(tap(*icon(t.icon)));
    // STTPos takes the tapped icon, which need not be the one that ends up centred, as the second
    // tap shows.
    EXPECT_EQ(select()->STTPos, t.icon);
    ASSERT_TRUE(runUntil([&] { return !select()->RingTurning(); }, 2));
    runFor(0.5);
    EXPECT_EQ(centred(), t.centredAfter) << "after tapping icon " << t.icon;
  }
  EXPECT_TRUE(logged("9"));
}

TEST_F(HeroScreen, TapsWhileTheRingTurnsOrOnTheInterfaceOverItAreLetGo) {
  pastTutorial();
  openHeroes();
  const std::vector<veld::Vec3> start = select()->lstPos;
  ASSERT_TRUE(tap(*icon(9)));
  // Makes sure the second tap really falls into the turn; on a ring at rest it would start a step
  // of its own.
  ASSERT_TRUE(select()->RingTurning());
  ASSERT_TRUE(tap(*icon(8)));  // while it turns
  ASSERT_TRUE(runUntil([&] { return !select()->RingTurning(); }, 2));
  frames(2);
  EXPECT_TRUE(samePlace(icon(9)->position(), start[0])) << "one step only";
  // Icon 8 has moved up by one place only; a second step would have carried it on into the middle.
  EXPECT_TRUE(samePlace(icon(8)->position(), start[9]));
  // A pop-up over the ring takes the press itself.
  menu()->CallPopupGlobal(true, false, false, false, "over the ring");
  frames(1);
  tapAt({240, 354});  // where the middle icon shows
  frames(2);
  // The place checked next would still match early in a turn, so the ring is also asked whether it
  // has begun one.
  EXPECT_FALSE(select()->RingTurning());
  EXPECT_TRUE(samePlace(icon(9)->position(), start[0]));
}

// ---- the zones ----

struct Centring {
  // Forward brings in the lower ids: from hero 0, three steps forward reach (0 - 3 + 10) % 10 = 7,
  // and four steps back reach 4.
  int steps;  // ring steps from hero 0 (forward positive)
  int hero;
  bool owned;
  const char* price;  // the price label, "" when none is written
  bool gems;
  // Expected pitch of the hero's voice, which differs between heroes: 1.4 for hero 7, 1.2 for 0
  // and 9, and 1 for 1, 3 and 4.
  float pitch;
};

TEST_F(HeroScreen, TheMiddleZoneCentresItsHeroWithPicturePriceOffersVoiceAndName) {
  const Centring rows[] = {
      {0, 0, true, "", false, 1.2f},      {1, 9, false, "5000", true, 1.2f}, {3, 7, false, "500", true, 1.4f},
      {-3, 3, false, "300000", false, 1}, {-4, 4, true, "", false, 1},       {-1, 1, false, "100000", false, 1},
  };
  for (const Centring& r : rows) {
    fresh();
    pastTutorial();
    // Hero 0 is owned without a key; unlocking hero 4 adds an owned hero that has to be reached by
    // turning.
    store.setString("characterUnlock4", "True");
    openHeroes();
    // Emptied first so that an empty label afterwards proves that centring an owned hero writes no
    // price.
    select()->txt_PriceHeroes->setText("");
    turn(r.steps);
    const std::string at = "hero " + std::to_string(r.hero);
    ASSERT_EQ(centred(), r.hero) << at;
    EXPECT_FLOAT_EQ(icon(r.hero)->localScale().x, HeroItem::kScaleMiddle) << at;
    EXPECT_EQ(shown("popup_Unlock"), !r.owned) << at;
    // (A turn of several steps centres the heroes on the way; the price of
    // a locked one stays in the hidden panel.)
    if (!r.owned || std::abs(r.steps) <= 1) {
      EXPECT_EQ(text("txt_PriceHeroes"), r.price) << at;
    }
    if (!r.owned) {
      // Locked and owned heroes are recorded in separate fields: this one is what the purchase
      // sells, while SttHero below is the owned hero on show.
      EXPECT_EQ(select()->sttHeroNotUnlock, r.hero) << at;
      EXPECT_EQ(bigPicture(), menu()->sprCharLock) << at;
      // Index 1 is the gem sprite and 0 the gold one. Hero 9's price of 5000 is not above 5000 and
      // so still shows gems.
      EXPECT_EQ(comp<veld::Image>("popup_Unlock/Currency")->sprite, select()->sprCurrency[r.gems ? 1 : 0]) << at;
      EXPECT_FALSE(shown("popup_buyTransform")) << at;
    } else {
      EXPECT_EQ(select()->SttHero, r.hero) << at;
      EXPECT_EQ(bigPicture(), menu()->listSprIdle[static_cast<std::size_t>(r.hero)]) << at;
      EXPECT_TRUE(shown("popup_buyTransform")) << at << ": its transformation is not owned";
      EXPECT_TRUE(icon(r.hero)->child(RingIconChild::kSelected)->activeSelf()) << at;
    }
    // The voice, its pitch, the name and the quote are expected for locked heroes as well as owned
    // ones.
    EXPECT_EQ(lastVoice(), voiceOf(r.hero)) << at;
    EXPECT_FLOAT_EQ(voice()->pitch(), r.pitch) << at;
    EXPECT_EQ(text("txt_Hero"), HeroTexts::DisplayName(r.hero)) << at;
    EXPECT_EQ(text("txt_InforHeros"), HeroTexts::Quote(r.hero)) << at;
    // Its neighbours: smaller, not selected; the rest at rest.
    for (int n : {(r.hero + 1) % 10, (r.hero + 9) % 10}) {
      EXPECT_FLOAT_EQ(icon(n)->localScale().x, HeroItem::kScaleNeighbour) << at << ", neighbour " << n;
      EXPECT_FALSE(icon(n)->child(RingIconChild::kSelected)->activeSelf()) << at << ", neighbour " << n;
      EXPECT_FALSE(icon(n)->child(RingIconChild::kHighlight)->activeSelf()) << at << ", neighbour " << n;
    }
    // The icon five places away is the farthest from the middle, so neither the middle's nor a
    // neighbour's scale may reach it.
    EXPECT_FLOAT_EQ(icon((r.hero + 5) % 10)->localScale().x, HeroItem::kScaleRest) << at;
  }
}

TEST_F(HeroScreen, AnOwnedHerosOfferHidesWhenItsTransformationIsOwnedAndALockedHeroNeverBecomesTheShowcases) {
  pastTutorial();
  // The offer depends on this key, and the screen centres hero 0 as it opens, so the key has to be
  // written before that.
  store.setString("characterTransform0", "True");
  openHeroes();
  EXPECT_FALSE(shown("popup_buyTransform"));
  EXPECT_FALSE(shown("popup_Unlock"));
  turn(1);  // hero 9, locked
  EXPECT_EQ(select()->SttHero, 0) << "still the last owned hero centred";
  EXPECT_FALSE(icon(9)->child(RingIconChild::kFrameFlash)->activeSelf());
  EXPECT_FALSE(icon(9)->child(RingIconChild::kSelected)->activeSelf()) << "no selection look for a locked hero";
}

TEST_F(HeroScreen, WhileTheCurtainRunsTheCentringIsSilentButStillShows) {
  pastTutorial();
  openHeroes();
  // The curtain is switched on by hand after the screen has settled, so only the next centring
  // runs under it.
  at("loading")->setActive(true);
  const auto& audio = dynamic_cast<veld::RecordingAudioBackend&>(veld::audioBackend());
  // Marks the end of the events recorded so far; the first centring has already played hero 0's
  // voice, and the loop below must not count it.
  const std::size_t events = audio.events().size();
  select()->MoveForwardItem();
  ASSERT_TRUE(runUntil([&] { return !select()->RingTurning(); }, 2));
  runFor(0.8);
  EXPECT_EQ(centred(), 9);
  EXPECT_EQ(bigPicture(), menu()->sprCharLock);
  EXPECT_TRUE(shown("popup_Unlock"));
  EXPECT_EQ(text("txt_Hero"), HeroTexts::DisplayName(9));
  // (The curtain plays its own sounds on the click source: the voice bank is the centring's.)
  bool voiced = false;
  for (std::size_t i = events; i < audio.events().size(); ++i)
    voiced = voiced ||
             (audio.events()[i].kind == veld::AudioEvent::Kind::Play && audio.events()[i].voice == voice()->voice());
  EXPECT_FALSE(voiced) << "no voice";
}

TEST_F(HeroScreen, TheNameAndQuoteRevealOnTheirTimelineAndUnknownHeroesChangeNothing) {
  pastTutorial();
  openHeroes();
  auto* name = comp<veld::Text>("txt_Hero");
  auto* quote = comp<veld::Text>("txt_InforHeros");
  // Called directly while hero 0 is centred, so the texts change from hero 0's to hero 4's and the
  // moment of each change can be told.
  select()->RunEffectName(4);
  frames(1);
  // The reveal starts with the name invisible and at one and a half times its size.
  EXPECT_FLOAT_EQ(name->alpha(), 0);
  EXPECT_FLOAT_EQ(at("txt_Hero")->localScale().x, 1.5f);
  runFor(0.25);
  EXPECT_EQ(name->text(), "Fennick") << "hero 4 by id, not by the table's place";
  EXPECT_EQ(quote->text(), HeroTexts::Quote(0)) << "the quote comes later";
  // The waits add up from the call: the name has changed by about 0.25 s, the quote by about 0.8
  // s, and both are fully visible by about 1.2 s.
  runFor(0.55);
  EXPECT_EQ(quote->text(), HeroTexts::Quote(4));
  runFor(0.4);
  EXPECT_FLOAT_EQ(name->alpha(), 1);
  EXPECT_FLOAT_EQ(quote->alpha(), 1);
  EXPECT_FLOAT_EQ(at("txt_InforHeros")->localScale().x, 1);
  EXPECT_EQ(std::string(HeroTexts::DisplayName(3)), "Tavro");
  // The ids just outside 0 to 9 must leave hero 4's texts standing instead of clearing them.
  for (int bad : {-1, 10}) {
    select()->SetNameHero(bad);
    select()->SetInforHero(bad);
    EXPECT_EQ(name->text(), "Fennick");
    EXPECT_EQ(quote->text(), HeroTexts::Quote(4));
  }
}

// ---- the grid and the profile ----

TEST_F(HeroScreen, TheGridMarksOwnedHeroesAndTheChosenOne) {
  pastTutorial();
  // Written before the screen opens, which is when the grid and the ring take their marks from the
  // store.
  store.setInt("idHero", 4);
  store.setString("characterUnlock4", "True");
  openHeroes();
  for (int h = 0; h < 10; ++h) {
    const std::string item = "gridHeroes/#" + std::to_string(h);
    const bool owned = h == 0 || h == 4;
    // Child #5 marks an owned hero and #6 the chosen one; hero 4 carries both, hero 0 only the
    // first.
    EXPECT_EQ(at(item + "/#5")->activeSelf(), owned) << h;
    EXPECT_EQ(at(item + "/#6")->activeSelf(), h == 4) << h;
    EXPECT_EQ(comp<veld::Image>(item)->sprite, owned ? select()->sprSelectHero[0] : "Sprites/Menu/hero_frame") << h;
    EXPECT_EQ(comp<veld::Image>(item + "/#0")->sprite,
              owned ? menu()->lstIconHeros[static_cast<std::size_t>(h)] : "Sprites/Menu/hero_locked")
        << h;
    // The ring's locks follow the store too.
    EXPECT_EQ(icon(h)->child(RingIconChild::kLock)->activeSelf(), !owned) << h;
  }
}

TEST_F(HeroScreen, ALockedGridItemSendsToTheShopAndAnOwnedOneOpensItsProfile) {
  pastTutorial();
  openHeroes();
  ASSERT_TRUE(tap("Canvas/pn_selectHero/pn_HeroCollection/gridHeroes/Hero2"));
  EXPECT_TRUE(shown("PopupMessage"));
  EXPECT_EQ(text("PopupMessage/txtMessage"), "This hero isn't unlocked.\n Go shop now!");
  EXPECT_FALSE(shown("PopupMessage/btnOK"));
  EXPECT_TRUE(shown("PopupMessage/btnGoShop"));
  EXPECT_TRUE(shown("PopupMessage/btnCloseMessage"));
  // A locked hero leaves 2 here, apart from the 0 and 1 that the gold and gem shortfalls leave.
  EXPECT_EQ(comp<ShopManager>("HUD")->checkShop, 2);
  EXPECT_TRUE(shown("pn_HeroCollection"));
  // The message box has to go first, or it would lie over the grid and take the next tap.
  at("PopupMessage")->setActive(false);
  store.setString("characterUnlock2", "True");
  // No purchase runs in this test, so the stored key and the grid item's owned mark are both set
  // by hand.
  at("gridHeroes/#2/#5")->setActive(true);
  discardSaved();
  ASSERT_TRUE(tap("Canvas/pn_selectHero/pn_HeroCollection/gridHeroes/Hero2"));
  frames(2);
  EXPECT_TRUE(shown("pn_HeroProfile"));
  EXPECT_EQ(menu()->idHero, 2);
  EXPECT_EQ(store.getInt("idHero"), 2);
  // The tap changes the live store at once, but the file must not yet name hero 2. The condition
  // also accepts a file that holds the key with another value.
  EXPECT_FALSE(saved().hasKey("idHero") && saved().getInt("idHero") == 2) << "CHOOSE saves the choice";
  EXPECT_EQ(text("pn_HeroProfile/txt_NameHeroes"), "Ilvane");
  EXPECT_EQ(text("txtHealth"), std::to_string(menu()->health));
  EXPECT_TRUE(shown("grid_ListAniHeroes/#2"));
  EXPECT_FALSE(shown("listIcon")) << "the ring is the collection's";
  EXPECT_FALSE(shown("txt_Hero"));
}

TEST_F(HeroScreen, TheTransformationPreviewEndsTransformedAndBackPutsItAway) {
  pastTutorial();
  store.setInt("keyKC", 0);
  openHeroes();
  ASSERT_TRUE(tap("Canvas/pn_selectHero/pn_HeroCollection/gridHeroes/Hero0"));
  frames(2);
  // Switched on by hand so that the tap on the transform button can be seen to hide it.
  at("tut_buyTransform")->setActive(true);
  ASSERT_TRUE(tap("Canvas/pn_selectHero/pn_HeroProfile/btnTransform"));
  auto* preview = comp<veld::Skeleton>("grid_ListAniHeroes/#0");
  EXPECT_TRUE(shown("btnBuyTransform")) << "hero 0's transformation is not owned";
  EXPECT_FALSE(shown("tut_buyTransform"));
  // Halfway through, the transformation clip is still playing and the aura is off; half a second
  // later the aura, the next clip and the transformed skin are all in place.
  runFor(0.5);
  EXPECT_EQ(preview->currentClip(), "bien hinh");
  EXPECT_FALSE(at("grid_ListAniHeroes/#0/#0")->activeSelf());
  runFor(0.5);
  EXPECT_TRUE(at("grid_ListAniHeroes/#0/#0")->activeSelf()) << "the aura after six beats";
  EXPECT_EQ(preview->currentClip(), "tren khong trung");
  EXPECT_EQ(preview->skinName(), "bien hinh");
  // Changed while the profile is open, so the "Lvl: 7" found after going back shows that the way
  // back reads the levels again.
  store.setInt("charLevel3", 7);
  ASSERT_TRUE(tap("Canvas/pn_selectHero/pn_HeroProfile/btnBackProfile"));
  frames(2);
  // Back must undo the whole preview: skin, figure, aura and buy button. Otherwise the next
  // opening would start out transformed.
  EXPECT_EQ(preview->skinName(), "co ban");
  EXPECT_FALSE(at("grid_ListAniHeroes/#0")->activeSelf());
  EXPECT_FALSE(at("grid_ListAniHeroes/#0/#0")->activeSelf());
  EXPECT_FALSE(shown("btnBuyTransform"));
  EXPECT_EQ(text("gridHeroes/#3/txtLevel"), "Lvl: 7");
  EXPECT_TRUE(shown("pn_HeroCollection"));
}

TEST_F(HeroScreen, AnOwnedTransformationHidesTheBuyButtonOfThePreview) {
  pastTutorial();
  // The counterpart of the test above: with the transformation owned, the same tap has to leave
  // the buy button hidden.
  store.setString("characterTransform0", "True");
  openHeroes();
  ASSERT_TRUE(tap("Canvas/pn_selectHero/pn_HeroCollection/gridHeroes/Hero0"));
  frames(2);
  ASSERT_TRUE(tap("Canvas/pn_selectHero/pn_HeroProfile/btnTransform"));
  EXPECT_FALSE(shown("btnBuyTransform"));
}

TEST_F(HeroScreen, The1610ScreenMovesTheEmblemRingAndOthersLeaveIt) {
  for (const int aspect : {3, 4, 1}) {
    fresh();
    pastTutorial();
    untilOpen();
    // Taken once the menu is open and before the hero button is pressed, so a difference can only
    // come from that press.
    const veld::Vec3 before = at("vongHuyHieu")->localPosition();
    // Set after the menu has opened so that it replaces whatever screen shape was found then; the
    // hero button's handler goes by this value.
    comp<SetAspectRatio>("Main Camera")->indexScreen = aspect;
    menu()->OnClickbtnHero();
    runFor(0.1);
    const veld::Vec3 now = at("vongHuyHieu")->localPosition();
    if (aspect == 3) {
      EXPECT_FLOAT_EQ(now.x, -9.34f);
      EXPECT_FLOAT_EQ(now.y, -0.07f);
    } else {
      EXPECT_TRUE(samePlace(now, before)) << aspect;
    }
  }
}

// ---- names read at a fixed character ----

// The ring icons' and emblem slots' numbers sit at the name's fifth
// character; a shorter name used to be read past its end.
TEST(FixedCharacterNames, ShortOrOddNamesReadAsTheFirst) {
  // One name is read by two rules: the ring takes the digit itself, an emblem slot takes the digit
  // less one.
  struct Row {
    const char* name;
    int digit;  // a ring icon's hero
    int slot;   // an emblem slot's index
  };
  // "Icon7" gives hero 7 and slot 6. Digits 1 to 8 map to slots 0 to 7; 0 and 9 fall outside and
  // give slot 0. "Icon10" is read only at its fifth character and so counts as 1. A missing or
  // non-digit character gives 0 for both.
  const Row rows[] = {{"Icon7", 7, 6}, {"Item8", 8, 7}, {"Item1", 1, 0}, {"Icon0", 0, 0}, {"", 0, 0},
                      {"Ite", 0, 0},   {"Item", 0, 0},  {"ItemX", 0, 0}, {"Item9", 9, 0}, {"Icon10", 1, 0}};
  for (const Row& r : rows) {
    // The name is printed in quotes so that a failure on the empty name can still be recognised.
    EXPECT_EQ(HUDSelectHero::DigitOfName(r.name), r.digit) << '"' << r.name << '"';
    EXPECT_EQ(EquipItem::SlotOfName(r.name), r.slot) << '"' << r.name << '"';
  }
}

TEST_F(HeroScreen, AShortlyNamedRingIconCentresAsHeroZero) {
  pastTutorial();
  untilOpen();
  // Renamed before the hero screen opens. The name has no fifth character, so its digit reads as 0
  // although the icon keeps its place as the tenth child.
  at("listIcon/#9")->setName("Ic");
  ASSERT_TRUE(tap("btnHero"));
  runFor(0.5);
  // One step forward brings the renamed icon into the middle; the text shown must then be hero
  // 0's, not hero 9's.
  select()->MoveForwardItem();
  ASSERT_TRUE(runUntil([&] { return !select()->RingTurning(); }, 2));
  runFor(1);
  EXPECT_EQ(text("txt_Hero"), HeroTexts::DisplayName(0));
  // The short name must also pass without an error being logged, not merely end with the right
  // text.
  EXPECT_EQ(errors(), std::vector<std::string>{});
}

}  // namespace

// The story board: a scrolling grid of the twenty story opponents, the info
// panel of the chosen one and its fight button, and the three mode buttons.
#include <string>

#include "content/menu/menu_kit.h"
#include "content/menu/menu_parts.h"
#include "engine/anim/skeleton.h"
#include "engine/render/color_shift.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_figure.h"
#include "game/menu/boss_select.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_children.h"
#include "game/widgets/selector/stage_pictures.h"

namespace content::menu {

namespace {

using namespace Veldrun::Menu;

// Pads to at least two characters, as the picture file names need: 7 gives "07", 12 stays "12".
// Meant for values from 0 up.
std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

veld::ColorShift& greyShift(Node n) {
  auto& s = n.component<veld::ColorShift>();
  s.setGrey(true);
  return s;
}

// Icon k: opponent k + 1, set up locked (the board unlocks what the store says).
void bossIcon(Node grid, int k, HUDMenu& hud) {
  const int hero = Trelling::kStagePicture[static_cast<std::size_t>(k)];
  // Two icons share a column, ten columns in all: k = 0 and 1 sit at x = 80, k = 19 at 80 + 160 *
  // 9 = 1520. Even k take one row, odd k the other.
  const float x = 80 + 160.0f * static_cast<float>(k / 2), y = k % 2 == 0 ? -75.0f : 75.0f;
  Node icon = grid.child("Boss_" + twoDigits(k));
  // x counts from the grid's left edge while the position is relative to its centre, so half of
  // the 1600 width comes off: 80 becomes -720.
  placeIn(icon, {x - 800, y}, {150, 140});
  // Child order is a contract here: the trailing numbers are child indexes, so even a hidden part
  // has to be created in its turn.
  Node beaten = hidden(inBox(icon, "Beaten", {-55, -50}, {34, 34}));  // 0
  imageOn(beaten, "Sprites/Icons/star");
  Node art = inBox(icon, "Picture", {0, 0}, {150, 140});  // 1
  imageOn(art, "Sprites/Story/icon_" + twoDigits(k + 1));
  greyShift(art);
  // Both branches add exactly one child, which keeps the press area at index 3 whichever way the
  // opponent is drawn.
  if (k == BossIconChild::kPictureA || k == BossIconChild::kPictureB) {  // 2: a picture on these two
    Node figure = inBox(icon, "Figure", {0, 5}, {90, 90});
    imageOn(figure, "Sprites/Heroes/" + std::to_string(hero) + "/avatar");
    greyShift(figure);
  } else {
    Node figure = inBox(icon, "Figure", {0, 0}, {100, 120});
    rigMenuFigure(figure, hero);
    // Painted black, the figure reads as a silhouette; the picture branch gets its locked look
    // from the grey shift instead.
    figure.component<veld::Skeleton>().setColor({0, 0, 0, 1});
    // The skeleton is posed in world units, so it needs a scale to fit a box measured in pixels:
    // 100 pixels of width hold about 2.9 units.
    figure.with<veld::UiFigure>([](veld::UiFigure& f) {
      f.pixelsPerUnit = 34;
      f.offset = {0, -55};
    });
  }
  Node press = inBox(icon, "Press", {0, 0}, {150, 140});  // 3
  // Fully transparent but still takes presses, so the whole icon area reacts and not just its
  // visible parts.
  imageOn(press, "", {1, 1, 1, 0}, true);
  // The handler gets the zero-based k, while the art and the printed number use k + 1: pressing
  // the icon marked 1 passes 0.
  bindArg(press.component<veld::Button>(), press.component<BossSelect>(), &BossSelect::GetBossSelect, k);
  press.component<BossSelect>().hudMenu = &hud;
  Node lock = inBox(icon, "Lock", {45, -40}, {44, 44});  // 4
  imageOn(lock, "Sprites/Icons/lock");
  label(icon, "Number", {50, 50}, {50, 34}, std::to_string(k + 1), 26, kGold);  // 5
  Node frame = hidden(inBox(icon, "Frame", {0, 0}, {158, 148}));                // 6
  imageOn(frame, "Sprites/Menu/select_frame");
}

}  // namespace

// Creates everything hidden except the contents of the board, which follow the board's own state.
// The numbers after the board's children are their indexes, so a new child belongs at the end.
// Each icon keeps a pointer to m.hud, which therefore has to outlive them.
void buildStoryBoard(MenuParts& m) {
  Node board = hidden(fill(m.canvas, "pn_StoryPlay"));
  screenLabel(board, "Title", {600, 110}, {700, 60}, "STORY MODE", 46, kGold);  // 0

  Node scroll = box(board, "BossScroll", {600, 400}, {800, 340});  // 1: the grid's parent scrolls it
  imageOn(scroll, "Sprites/UI/panel", {1, 1, 1, 0.9f}, true);
  Node grid = scroll.child("gridBossInStory");
  // The centre lies 400 right of the viewport's centre, so the left edge is at 400 - 800 = -400,
  // half the viewport's 800 width. The other 800 pixels are reached by scrolling.
  placeIn(grid, {400, 0}, {1600, 320});  // left edge at the viewport's left edge
  for (int k = 0; k < kStoryOpponents; ++k) bossIcon(grid, k, m.hud);
  auto& view = scroll.component<veld::ScrollView>();
  view.content = &grid.component<veld::UIRect>();
  // The grid is 320 high in a 340 high viewport, so there is nothing to scroll to vertically.
  view.vertical = false;

  // Inside the panel the child numbers start again from 0, and positions are offsets from its
  // centre.
  Node info = box(board, "pn_InforBoss", {1130, 380}, {260, 380});              // 2
  picture(info, "Frame", {0, 0}, {260, 380}, "Sprites/UI/panel", kPanel);       // 0
  picture(info, "HeroIcon", {0, -100}, {130, 130}, "Sprites/Heroes/3/avatar");  // 1
  label(info, "Caption", {0, -175}, {240, 30}, "OPPONENT", 22, kGrey);          // 2
  label(info, "RewardCaption", {0, 95}, {240, 28}, "REWARD", 20, kGrey);        // 3
  picture(info, "Coin", {-80, 135}, {36, 36}, "Sprites/Icons/gold");            // 4
  label(info, "NumberCaption", {-40, 55}, {120, 34}, "BOSS", 26, kPaper);       // 5
  label(info, "Title", {0, 10}, {250, 40}, "", 24, kGold);                      // 6
  label(info, "Number", {45, 55}, {80, 34}, "1", 30, kGold);                    // 7
  label(info, "Reward", {25, 135}, {160, 36}, "10000", 28, kPaper);             // 8

  bind(screenButton(board, "btnFightStory", {1130, 630}, {240, 86}, "FIGHT", kGold, 38), m.hud,
       &HUDMenu::OnClickStartStoryPlay);  // 3
  bind(screenButton(board, "btnBackStory", {600, 630}, {200, 70}, "BACK", kGrey), m.hud,
       &HUDMenu::OnClickBackSelectGL);                                                                     // 4
  screenLabel(board, "Hint", {600, 590}, {800, 30}, "Pick an unlocked opponent, then FIGHT", 20, kPaper);  // 5
  Node stageLabel = box(board, "itemSTT", {1130, 160}, {200, 40});  // 6: the stage pickers' label
  textOn(stageLabel.child("Label"), "", 26, kGold);
  // The label is the first child made in this box, so child(0) finds it; anything added before it
  // would be stretched in its place.
  stretch(Node(*stageLabel->child(0)));

  // The cover shown while the board fills.
  Node cover = hidden(fill(m.canvas, "pn_LoadingStory"));
  // Takes presses as well as dimming, so the board beneath can't be used while the cover is up.
  imageOn(cover, "", {0, 0, 0, 0.6f}, true);

  // The mode buttons, shown only beside a board; the fight and multiplayer
  // buttons' child 1 is their lock.
  const struct {
    const char* name;
    const char* text;
    // Centres are 100 apart and the buttons 80 high, which leaves gaps of 20.
    float y;
    bool locked;
  } modes[] = {{"btnStoryPlay", "STORY", 250, false},
               {"btnFightPlay", "FIGHT MODE", 350, true},
               {"btnMultiPlay", "MULTIPLAYER", 450, true}};
  for (const auto& mode : modes) {
    Node b = hidden(box(m.canvas, mode.name, {100, mode.y}, {180, 80}));
    auto& button = buttonOn(b, "Sprites/Menu/mode_off", {1, 1, 1, 1}, mode.text, 22);
    // Has to follow buttonOn, whose label comes first; that order makes the lock child 1. The flag
    // only adds the picture and does not disable the button.
    if (mode.locked) picture(b, "Lock", {70, -25}, {40, 40}, "Sprites/Icons/lock");
    // The name is wrapped in a string because comparing two char pointers would compare addresses,
    // not text.
    if (std::string(mode.name) == "btnStoryPlay") bind(button, m.hud, &HUDMenu::OnclickStorePlay);
  }
}

}  // namespace content::menu

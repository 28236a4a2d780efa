// The row tab: a sliding, looping linear selector of skill emblems in the
// world, with SkillEvents drawing the selected skill opaque.
#include "content/selectors/demo_parts.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/widgets/selector/linear_selector.h"
#include "game/widgets/selector/skill_events.h"

namespace content::selectors {

namespace {
// Entry i is drawn with emblem i + 1. The loop below counts to a literal 8, so change the two
// together.
const char* const kSkills[] = {"Ember Ring", "Tide Shield", "Stone Fist", "Gale Step",
                               "Night Veil", "Sun Lance",   "Frost Bite", "Storm Call"};
}  // namespace

// The screen has two roots, sprites in the world and captions on the canvas. The caption component
// sits on the row but writes to a text under the other root.
DemoScreen buildRowScreen(DemoContext& c) {
  Node screen = root(c.rt, "RowScreen").active(false);
  // Stands at the same point as the row, so the glow lies behind the selected place; its sorting
  // of 1 keeps it under the emblems at 2.
  screen.child("Spotlight").at(worldAt({640, 390})).with<veld::SpriteRenderer>([](veld::SpriteRenderer& s) {
    s.setSprite("Sprites/Effects/glow");
    s.setSize({2.6f, 2.6f});
    s.setColor({1, 0.85f, 0.4f, 0.7f});
    s.setSorting(1, 0);
  });

  Node row = screen.child("SkillRow").at(worldAt({640, 390}));
  Node items = row.child("Items");
  for (int i = 0; i < 8; ++i)
    items.child(kSkills[i]).with<veld::SpriteRenderer>([i](veld::SpriteRenderer& s) {
      s.setSprite("Sprites/Icons/emblem" + std::to_string(i + 1));
      s.setSize({1.3f, 1.3f});
      s.setColor({1, 1, 1, 0.5f});  // SkillEvents lights the selected one
      s.setSorting(2, 0);
    });
  auto& selector = row.component<Trelling::LinearSelector>();
  selector.storyPicker = false;
  // World units, not pixels: emblems 1.3 wide set 2.1 apart leave 0.8 between neighbours before
  // any scaling.
  selector.spacing = 2.1f;
  selector.selectorSpeed = 2.5f;
  selector.slideItems = true;
  selector.loopItems = true;
  selector.visibility = 3;
  // Counted from zero, so the row starts at "Gale Step".
  selector.selectedItemIndex = 3;
  auto& events = row.component<SkillEvents>();
  selector.onSelect.Bind(events, VELD_NAMED_FOR(events, SelectSkill));
  selector.onDeselect.Bind(events, VELD_NAMED_FOR(events, DeselectSkill));

  Node ui = c.screens.child("RowCaptions").active(false);
  auto& caption = row.component<SelectionCaption>();
  caption.selector = &selector;
  caption.prefix = "Skill: ";
  caption.text = &uiText(ui, "Selected", {640, 560}, {900, 50}, "", 34, {1, 0.9f, 0.5f, 1});
  selector.onSelect.Bind(caption, VELD_NAMED_FOR(caption, ShowSelected));
  uiText(ui, "Title", {640, 170}, {1000, 44}, "LINEAR SELECTOR  -  sliding, looping, three neighbours shown", 26);

  // Both roots were built inactive, so both must be listed; one left out would stay hidden when
  // the tab is chosen.
  return {"Row",
          "Drag left or right, or use the arrow keys. SkillEvents draws the selected skill opaque.",
          {&screen.object(), &ui.object()}};
}

}  // namespace content::selectors

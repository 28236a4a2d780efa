/*
 * Sets the selected item's sprite alpha from the selector's events, doing nothing when the row,
 * its selected item or its sprite is missing.
 */
#include "game/widgets/selector/skill_events.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/widgets/selector/linear_selector.h"

namespace {
void SetAlpha(const Trelling::LinearSelector* row, float alpha) {
  veld::SceneObject* item = row ? row->GetSelectedItem() : nullptr;
  if (auto* sprite = item ? item->getComponent<veld::SpriteRenderer>() : nullptr) sprite->setAlpha(alpha);
}
}  // namespace

void SkillEvents::onFirstFrame() { selector = object().getComponent<Trelling::LinearSelector>(); }

// Looks the row up afresh, because onSelect may arrive before onFirstFrame has filled `selector`.
void SkillEvents::SelectSkill() { SetAlpha(object().getComponent<Trelling::LinearSelector>(), 1); }

void SkillEvents::DeselectSkill() { SetAlpha(selector.get(), 0.5f); }

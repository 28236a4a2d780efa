/*
 * Turns an animator's entry into a state into one skill sound. Both hooks fill their bank and
 * fighter links on first need, read the skill number from the player's shown fighter, pick a clip
 * by it and hand that to a shared helper that logs and plays it. A link that is still empty is
 * looked up again at the next entry.
 */
#include "game/skills/skill_sounds.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/player_view.h"
#include "game/skills/cast_recorder.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Skills {

using Veldrun::View::Game::PlayerView;

namespace {
// Lives as long as the program, so ClipFor can return a reference to it.
const std::string kNone;

ListSound* BankOf(const char* objectName) {
  veld::SceneObject* o = veld::runtime().find(objectName);
  return o ? o->getComponent<ListSound>() : nullptr;
}

void PlayOn(ListSound* bank, const std::string& clip) {
  // An empty clip means no sound, and leaves no log entry either.
  if (!bank || clip.empty()) return;
  Record(CastEvent::Clip, clip, bank->object().name());
  bank->playSound(clip);
}
}  // namespace

const std::string& SkillClips::ClipFor(float skillStt) const {
  if (skillStt == kSkill1) return audioEffect;
  if (skillStt == kSkill2) return audioSkill2;
  if (skillStt == kSkill3) return audioSkill3;
  return kNone;
}

PlayerView* FindShownFighter() {
  veld::SceneObject* list = veld::runtime().find(SoundStat::kPlayerList);
  if (!list) return nullptr;
  // The first shown child settles the search: if it has no PlayerView the result is null, and
  // later children are not tried.
  for (std::size_t i = 0; i < list->childCount(); ++i)
    if (veld::SceneObject* c = list->child(i); c && c->activeInHierarchy()) return c->getComponent<PlayerView>();
  return nullptr;
}

void SoundTuSkill::onStateEnter(veld::Animator&, std::string_view) {
  if (!listSound) listSound = BankOf(kBank);
  if (!player) player = FindShownFighter();
  PlayerView* p = player.get();
  if (!p) return;
  PlayOn(listSound.get(), ClipFor(p->skillStt));
}

void SoundStat::onStateEnter(veld::Animator& animator, std::string_view) {
  if (!listSound2) listSound2 = BankOf(kBank);
  if (!player) player = FindShownFighter();
  PlayerView* p = player.get();
  if (!p) return;
  // A player's fighter never plays here, and neither does a hook without its first clip.
  const veld::SceneObject* parent = animator.object().parent();
  if ((parent && parent->name() == kPlayerList) || audioEffect.empty()) return;
  PlayOn(listSound2.get(), ClipFor(p->skillStt));
}

}  // namespace Veldrun::Skills

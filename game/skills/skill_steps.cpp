/*
 * Carries out the small actions that skill routines are built from and reports each to the cast
 * recorder. Object look-ups go through Child or a null test, and a failure ends in Missing, which
 * warns once per text and lets the routine go on. Copies are made in Spawn, which fixes their end
 * at once; the homing and arc variants build on it and then set up the effect. Steps that come in
 * pairs, such as arming and disarming or placing and returning, rely on the caller to run the
 * second half.
 */
#include "game/skills/skill_steps.h"

#include <cmath>
#include <cstdio>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/lightning_arc.h"
#include "engine/render/travel_to_target.h"
#include "engine/tween/tween.h"
#include "game/core/audio/list_sound.h"
#include "game/core/util/utils.h"
#include "game/skills/cast_recorder.h"

namespace Veldrun::Skills {

namespace {

// Two decimals for the log, so 0.2 reads "0.20".
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}

std::string NameOf(const veld::SceneObject* o) { return o ? o->name() : std::string("(none)"); }

}  // namespace

std::string GlowName(const veld::SceneObject* anchor, std::size_t child) {
  return NameOf(anchor) + "#" + std::to_string(child);
}

bool SkillSteps::Missing(std::string_view what) {
  std::string key(what);
  // The insert succeeds only for a text not seen before, which keeps a step repeated in every cast
  // from flooding the log. The whole text is the key, so the same fault on another object is
  // reported separately.
  if (warned_.insert(key).second) {
    veld::log::warning(who_ + ": " + key + " is missing; the step is skipped");
    Record(CastEvent::Missing, key);
  }
  // Constant, so that a bool step can warn and give up in one return statement.
  return false;
}

veld::SceneObject* SkillSteps::Child(veld::SceneObject* parent, std::size_t index, std::string_view what) {
  if (!parent) {
    Missing(std::string(what));
    return nullptr;
  }
  veld::SceneObject* c = parent->child(index);
  if (!c) Missing(std::string(what) + " child " + std::to_string(index) + " of " + parent->name());
  return c;
}

ListSound* SkillSteps::Bank(veld::SceneObject* holder, std::string_view what) {
  ListSound* bank = holder ? holder->getComponent<ListSound>() : nullptr;
  if (!bank) Missing(std::string("sound bank ") + std::string(what));
  return bank;
}

bool SkillSteps::GlowOnce(veld::SceneObject* anchor, std::size_t child, ListSound* bank, std::string ListSound::*clip) {
  veld::SceneObject* g = Child(anchor, child, "glow anchor");
  // False covers two cases, a missing glow and one already lit; a caller that must tell them apart
  // can ask IsOn.
  if (!g || g->activeSelf()) return false;
  g->setActive(true);
  Record(CastEvent::Glow, GlowName(anchor, child), "on");
  // The clip is optional, and Play would read through a null member pointer without this test.
  if (clip) Play(bank, clip);
  return true;
}

void SkillSteps::GlowOn(veld::SceneObject* anchor, std::size_t child) {
  veld::SceneObject* g = Child(anchor, child, "glow anchor");
  if (!g) return;
  // Only a real change is logged, though the switch below is made regardless.
  if (!g->activeSelf()) Record(CastEvent::Glow, GlowName(anchor, child), "on");
  g->setActive(true);
}

void SkillSteps::GlowOff(veld::SceneObject* anchor, std::size_t child) {
  veld::SceneObject* g = Child(anchor, child, "glow anchor");
  if (!g || !g->activeSelf()) return;
  g->setActive(false);
  Record(CastEvent::Glow, GlowName(anchor, child), "off");
}

bool SkillSteps::IsOn(veld::SceneObject* anchor, std::size_t child) const {
  // A plain question: an absent anchor or child counts as off and raises no warning.
  veld::SceneObject* g = anchor ? anchor->child(child) : nullptr;
  return g && g->activeSelf();
}

void SkillSteps::Show(veld::SceneObject* obj, bool on) {
  if (!obj) {
    Missing("shown object");
    return;
  }
  if (obj->activeSelf() != on) Record(CastEvent::Glow, obj->name(), on ? "on" : "off");
  obj->setActive(on);
}

void SkillSteps::Play(ListSound* bank, std::string ListSound::*clip) {
  // The name is found by comparing member pointers with the bank's field table; a field not listed
  // there is logged as "?".
  std::string field = "?";
  for (const auto& [name, member] : ListSound::ClipFields())
    if (member == clip) field = name;
  // Logged ahead of the bank test, so the log shows the clip even when no bank could play it.
  Record(CastEvent::Clip, field);
  if (!bank) {
    Missing("sound bank for " + field);
    return;
  }
  bank->playSound(bank->*clip);
}

veld::SceneObject* SkillSteps::Spawn(const std::string& templ, veld::Vec2 at, float life) {
  veld::Runtime& rt = veld::runtime();
  if (templ.empty() || !rt.hasTemplate(templ)) {
    Missing("template '" + templ + "'");
    return nullptr;
  }
  veld::SceneObject* copy = Utils::CreateObjectFromPrefab(templ, at.x, at.y);
  if (!copy) {
    Missing("template '" + templ + "'");
    return nullptr;
  }
  // The end is scheduled before the copy is handed out, so a caller that forgets it leaves nothing
  // behind. A life of 0 or less becomes 6 s.
  const float end = life > 0 ? life : kCopyMaxLife;
  rt.destroy(*copy, end);
  // The log's texts are made only while a log listens.
  if (InstalledCastRecorder()) {
    Record(CastEvent::Spawn, templ, Num(at.x) + "," + Num(at.y));
    if (life > 0) Record(CastEvent::Life, templ, Num(life));
  }
  return copy;
}

veld::SceneObject* SkillSteps::SpawnHoming(const std::string& templ, veld::Vec2 at, veld::SceneObject* target) {
  veld::SceneObject* copy = Spawn(templ, at);
  if (!copy) return nullptr;
  // A copy without a travelling effect is still returned; it gets a warning, no aim, and ends by
  // its life.
  Retarget(copy, target);
  return copy;
}

void SkillSteps::Retarget(veld::SceneObject* copy, veld::SceneObject* target) {
  if (!copy) return;
  auto* travel = copy->getComponentInChildren<veld::TravelToTarget>();
  if (!travel) {
    Missing("travelling effect on '" + copy->name() + "'");
    return;
  }
  // Without a target it flies on and ends by its life.
  travel->setFlyOnWhenLost(true);
  // Only a warning: the null target is still passed on, and the flag set above covers that case.
  if (!target) Missing("target of '" + copy->name() + "'");
  travel->setTarget(target);
  Record(CastEvent::Homing, copy->name(), NameOf(target));
}

veld::SceneObject* SkillSteps::SpawnArc(const std::string& templ, veld::Vec2 at, veld::SceneObject* from,
                                        veld::SceneObject* to, float life) {
  // The default is filled in here already, so Spawn sees a positive life and logs it even when the
  // caller gave none.
  veld::SceneObject* copy = Spawn(templ, at, life > 0 ? life : kCopyMaxLife);
  if (!copy) return nullptr;
  auto* arc = copy->getComponentInChildren<veld::LightningArc>();
  if (!arc) {
    Missing("arc on '" + copy->name() + "'");
    return copy;
  }
  veld::SceneObject* start = from ? from : copy;
  if (!to) Missing("arc end of '" + copy->name() + "'");
  arc->setAnchors(start, to);
  Record(CastEvent::Arc, templ, NameOf(start) + ">" + NameOf(to));
  return copy;
}

void SkillSteps::DestroyAfter(veld::SceneObject* obj, float seconds) {
  if (!obj) return;
  veld::runtime().destroy(*obj, seconds);
  if (InstalledCastRecorder()) Record(CastEvent::Life, obj->name(), Num(seconds));
}

// Both look-ups come before any change, so on false neither the proxy nor `saved` has been
// touched. Call ReturnProxy only after a true result, with the position saved here.
bool SkillSteps::PlaceProxy(const char* proxy, const char* tag, veld::SceneObject* anchor, veld::Vec2& saved,
                            bool enableCollider) {
  veld::SceneObject* p = veld::runtime().find(proxy);
  if (!p) return Missing(std::string("hit proxy ") + proxy);
  if (!anchor) return Missing(std::string("hit anchor for ") + proxy);
  if (enableCollider)
    if (auto* c = p->getComponent<veld::CircleCollider>(); c && !c->enabled()) c->setEnabled(true);
  // Must come before the move. Placing the proxy again with the same variable before returning it
  // would overwrite the original position with the anchor's.
  saved = p->position().xy();
  p->setTag(tag);
  p->setPosition(anchor->position());
  Record(CastEvent::Proxy, proxy, std::string(tag) + " on " + anchor->name());
  return true;
}

void SkillSteps::ReturnProxy(const char* proxy, veld::Vec2 saved, bool enableCollider) {
  veld::SceneObject* p = veld::runtime().find(proxy);
  if (!p) {
    Missing(std::string("hit proxy ") + proxy);
    return;
  }
  p->setPosition({saved.x, saved.y, 0});
  // The flag switches the collider on here too; nothing in this step switches it off.
  if (enableCollider)
    if (auto* c = p->getComponent<veld::CircleCollider>(); c && !c->enabled()) c->setEnabled(true);
  Record(CastEvent::Proxy, proxy, "back");
}

void SkillSteps::ArmLimb(veld::SceneObject* box, const char* tag) {
  if (!box) {
    Missing("hit box");
    return;
  }
  box->setActive(true);
  // The struck side may have switched the collider off at the last hit.
  if (auto* c = box->getComponent<veld::Collider>()) c->setEnabled(true);
  box->setTag(tag);
  Record(CastEvent::Tag, box->name(), tag);
}

void SkillSteps::DisarmLimb(veld::SceneObject* box, const char* meleeTag) {
  if (!box) {
    Missing("hit box");
    return;
  }
  // The tag is changed first, so the box no longer carries the skill's tag when it is next
  // switched on by other means. The collider's own switch is left as it is.
  box->setTag(meleeTag);
  box->setActive(false);
  Record(CastEvent::Tag, box->name(), meleeTag);
}

void SkillSteps::CircleColliders(veld::SceneObject* obj, bool on) {
  if (!obj) {
    Missing("fighter for its colliders");
    return;
  }
  for (veld::CircleCollider* c : obj->getComponents<veld::CircleCollider>()) c->setEnabled(on);
  Record(CastEvent::Collider, obj->name(), on ? "on" : "off");
}

// The movement and the completion are two separate timers of equal length. With no object to move,
// the completion still runs after `duration`, so a cast waiting on it does not hang.
void SkillSteps::TweenShot(veld::SceneObject* obj, veld::Vec3 to, float duration, veld::Ease ease,
                           std::function<void()> done) {
  veld::Tweens& tweens = veld::runtime().tweens();
  if (obj) {
    tweens.move(*obj, to, duration).setEase(ease);
    if (InstalledCastRecorder())
      Record(CastEvent::Tween, obj->name(), Num(to.x) + "," + Num(to.y) + " in " + Num(duration));
  }
  // The completion belongs to the cast, not to the copy: it runs even when
  // the copy was destroyed before its flight ended.
  if (done) tweens.delay(owner_, duration).onComplete(std::move(done));
}

// With floor 3, counts 0 and 1 give 3, while 2 stays 2 and 5 stays 5. The caller's counter is
// changed as well, so a second call returns the same size.
int SkillSteps::VolleySize(int& countTimePower, int floor) {
  if (countTimePower == 0 || countTimePower == 1) countTimePower = floor;
  return countTimePower;
}

}  // namespace Veldrun::Skills

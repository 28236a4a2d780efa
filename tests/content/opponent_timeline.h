#pragma once
// A fight against a computer opponent with a recorder of what its decision
// loop does: its state changes, the flags of its moves and attacks, and its
// calls into the skill player, each at the game time it happened.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random/random.h"
#include "game/fight/enemy_view.h"
#include "tests/content/fight_scene.h"

namespace opponent_test {

inline const char* StateName(EnemyView::AIState s) {
  switch (s) {
    case EnemyView::AIState::closeState: return "closeState";
    case EnemyView::AIState::normalState: return "normalState";
    case EnemyView::AIState::ResetAI: return "ResetAI";
    case EnemyView::AIState::hitState: return "hitState";
    case EnemyView::AIState::meleeState: return "meleeState";
    case EnemyView::AIState::blockState: return "blockState";
    case EnemyView::AIState::hideState: return "hideState";
  }
  return "?";
}

struct Event {
  double at = 0;  // game seconds since the recording began
  std::string what;
};

// Samples the opponent after every frame and is told of its skill calls as they happen.
class Timeline {
 public:
  void attach(EnemyView& e, double now) {
    enemy_ = &e;
    start_ = now;
    now_ = now;
    last_ = snapshot(e);
    e.skillCalls = [this](std::string_view op, const std::string& stt) {
      events_.push_back({now_ - start_, std::string(op) + " " + stt});
    };
  }
  void detach() {
    if (enemy_) enemy_->skillCalls = nullptr;
    enemy_ = nullptr;
  }
  // The skill calls of a frame are stamped with that frame's time.
  void beforeFrame(double now) { now_ = now; }
  void afterFrame(double now) {
    now_ = now;
    if (!enemy_) return;
    const Snapshot s = snapshot(*enemy_);
    if (s.state != last_.state) add(std::string("state ") + StateName(s.state));
    flag("isPower", last_.isPower, s.isPower);
    flag("isSkill", last_.isSkill, s.isSkill);
    flag("isDashing", last_.isDashing, s.isDashing);
    flag("isDaming", last_.isDaming, s.isDaming);
    flag("isHit", last_.isHit, s.isHit);
    flag("randomizeAttack", last_.randomizeAttack, s.randomizeAttack);
    last_ = s;
  }
  const std::vector<Event>& events() const { return events_; }
  void clear() { events_.clear(); }

  // The first event named `what` at or after `from`, if any.
  std::optional<double> first(std::string_view what, double from = 0) const {
    for (const Event& e : events_)
      if (e.what == what && e.at >= from - 1e-9) return e.at;
    return std::nullopt;
  }
  // The names of the events in order, from `from` on, for comparing sequences.
  std::vector<std::string> names(double from = 0, double until = 1e9) const {
    std::vector<std::string> out;
    for (const Event& e : events_)
      if (e.at >= from - 1e-9 && e.at <= until + 1e-9) out.push_back(e.what);
    return out;
  }
  std::string dump() const {
    std::ostringstream o;
    for (const Event& e : events_) o << "  " << e.at << " " << e.what << "\n";
    return o.str();
  }

 private:
  struct Snapshot {
    EnemyView::AIState state{};
    bool isPower = false, isSkill = false, isDashing = false, isDaming = false, isHit = false, randomizeAttack = false;
  };
  static Snapshot snapshot(const EnemyView& e) {
    return {e.aiState, e.isPower, e.isSkill, e.isDashing, e.isDaming, e.isHit, e.randomizeAttack};
  }
  void add(std::string what) { events_.push_back({now_ - start_, std::move(what)}); }
  void flag(const char* name, bool was, bool is) {
    if (was != is) add(std::string(is ? "+" : "-") + name);
  }

  EnemyView* enemy_ = nullptr;
  double start_ = 0, now_ = 0;
  Snapshot last_;
  std::vector<Event> events_;
};

// A fight with the recorder on its opponent, and the random source scripted
// where a case needs a given draw.
struct OpponentFight : fight_test::FightScene {
  ~OpponentFight() override {
    timeline.detach();
    veld::random().script({});
  }

  // A story fight of hero `heroId` against opponent `id`, played up to the battle.
  void storyBattle(int id, int heroId = 0) {
    storyFight(heroId, id);
    battle();
  }
  void battle() {
    start();
    untilBattle();
    ASSERT_NE(hero(), nullptr);
    ASSERT_NE(enemy(), nullptr);
  }
  // Starts recording now.
  void record() { timeline.attach(*enemy(), rt.clock().timePrecise()); }
  // Frames of 1/60 s, the recorder sampling after each.
  void play(double seconds) {
    const int n = static_cast<int>(std::lround(seconds / fight_test::kFrame));
    for (int i = 0; i < n; ++i) {
      timeline.beforeFrame(rt.clock().timePrecise() + fight_test::kFrame * rt.clock().timeScale());
      frames(1);
      timeline.afterFrame(rt.clock().timePrecise());
    }
  }
  // Every draw of the random source returns the next value of `values`, then `rest`.
  void draws(std::vector<float> values, float rest) {
    auto queue = std::make_shared<std::deque<float>>(values.begin(), values.end());
    veld::random().script([queue, rest] {
      if (queue->empty()) return rest;
      const float v = queue->front();
      queue->pop_front();
      return v;
    });
  }
  // Every draw returns `value`.
  void drawAlways(float value) { draws({}, value); }

  // Puts a fighter at a point and keeps it there for the physics.
  static void place(veld::SceneObject& o, float x, float y) { o.setPosition({x, y, 0}); }

  Timeline timeline;
};

}  // namespace opponent_test

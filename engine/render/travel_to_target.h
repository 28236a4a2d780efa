#pragma once
// Moves its object toward a target object at a steady speed on scaled time
// (in the plane; its own z is kept). On arrival it calls the named action on
// its object's components and a callback, then destroys its object if asked.
//
// A travelling effect can also turn at a limited rate (it curves onto a
// moving target instead of snapping to it), fly on along its heading when it
// has no target, end on its first trigger contact with a collider of a
// listed tag, and end after a maximum life. docs/runtime.md, "Travelling
// effects and arcs", states the rules.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace veld {

class TravelToTarget : public Component {
  VELD_TYPE("veld.TravelToTarget")

 public:
  // A new target starts a new trip.
  void setTarget(SceneObject* target);
  SceneObject* target() const { return target_.get(); }
  // World units per second.
  void setSpeed(float speed) { speed_ = speed; }
  float speed() const { return speed_; }
  // Within this distance the trip is over, world units.
  void setArrivalDistance(float d) { arrival_ = d; }
  // Action called by name on the components of this object on arrival (empty: none).
  void setArrivalAction(std::string name) { action_ = std::move(name); }
  void setOnArrive(std::function<void()> fn) { onArrive_ = std::move(fn); }
  void setDestroyOnArrival(bool on) { destroyOnArrival_ = on; }
  bool arrived() const { return arrived_; }

  // Degrees per second the heading may turn; 0 (the default) aims straight
  // at the target every frame.
  void setTurnRate(float degreesPerSecond) { turnRate_ = degreesPerSecond; }
  // Direction of flight before the first step (normalised here; a zero
  // vector keeps the current heading). Without one the first step aims at
  // the target, or along +x when there is none.
  void setHeading(Vec2 direction);
  Vec2 heading() const { return heading_; }
  // With no target (never set, or destroyed), fly on along the heading
  // instead of standing still.
  void setFlyOnWhenLost(bool on) { flyOnWhenLost_ = on; }
  // Seconds of scaled time after the first step at which the object is
  // destroyed whatever it is doing; 0: no limit.
  void setMaxLife(float seconds) { maxLife_ = seconds; }
  float age() const { return age_; }
  // After arrival (with destroy on arrival), ride on the target this long
  // before going, so a contact begun at arrival is still delivered.
  void setHoldAfterArrival(float seconds) { hold_ = seconds; }
  // The first trigger contact with a collider whose tag is listed ends the
  // effect: the callback runs and the object is destroyed at the frame's
  // structural point (the struck side still receives the same contact).
  void setHitTags(std::vector<std::string> tags) { hitTags_ = std::move(tags); }
  void setOnHit(std::function<void(Collider&)> fn) { onHit_ = std::move(fn); }
  bool hasHit() const { return hit_; }
  // Turn the object so that its +x points along the heading.
  void setFaceHeading(bool on) { faceHeading_ = on; }

  void onTriggerEnter(Collider& other) override;

 protected:
  void onFrame() override;

 private:
  void arrive();
  void steer(Vec2 toTarget, float dt);
  void advance(Vec2 from, float stepLength);
  void end();

  Handle<SceneObject> target_;
  float speed_ = 5;
  float arrival_ = 0.05f;
  std::string action_;
  std::function<void()> onArrive_;
  bool destroyOnArrival_ = true;
  bool arrived_ = false;

  float turnRate_ = 0;
  Vec2 heading_;
  bool hasHeading_ = false;
  bool flyOnWhenLost_ = false;
  float maxLife_ = 0;
  float age_ = 0;
  float hold_ = 0;
  float held_ = 0;
  std::vector<std::string> hitTags_;
  std::function<void(Collider&)> onHit_;
  bool hit_ = false;
  bool ended_ = false;
  bool faceHeading_ = false;
};

}  // namespace veld

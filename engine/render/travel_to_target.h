#pragma once
// Moves its object toward a target object at a steady speed on scaled time
// (in the plane; its own z is kept). On arrival it calls the named action on
// its object's components and a callback, then destroys its object if asked.
#include <functional>
#include <string>
#include <utility>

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

 protected:
  void onFrame() override;

 private:
  void arrive();

  Handle<SceneObject> target_;
  float speed_ = 5;
  float arrival_ = 0.05f;
  std::string action_;
  std::function<void()> onArrive_;
  bool destroyOnArrival_ = true;
  bool arrived_ = false;
};

}  // namespace veld

/*
 * Abstract tutorial lookup, so callers can ask for a step's rectangle without naming the class
 * behind it.
 */
#pragma once
#include <cstdint>

#include "game/core/data/tutorial.h"

namespace CoreV1::ServicesLocal {

class TutorialServicesLocal {
 public:
  virtual ~TutorialServicesLocal() = default;

  virtual CoreV1::DataObject::Tutorial getTutorialByID(std::int64_t id) = 0;
};

}  // namespace CoreV1::ServicesLocal

#pragma once
// Tutorial highlight rectangles. The first use copies the packaged table's
// text into the store (and saves it); later calls read only that copy, so a
// player keeps the table as it was when the tutorial first ran.
#include <cstdint>

#include "game/core/data/tutorial_services_local.h"

namespace CoreV1::Session {

class TutorialServices : public CoreV1::ServicesLocal::TutorialServicesLocal {
 public:
  // The first row with that id, or an all-zero record.
  CoreV1::DataObject::Tutorial getTutorialByID(std::int64_t id) override;
};

}  // namespace CoreV1::Session

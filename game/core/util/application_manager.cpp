/*
 * Logs the start, pause and quit notifications that the header's protected hooks forward here, and
 * keeps no state between them.
 */
#include "game/core/util/application_manager.h"

#include <string>

#include "engine/log/log.h"

void ApplicationManager::OnStart() { veld::log::info("Application start."); }
void ApplicationManager::OnPause(bool paused) {
  veld::log::info(std::string("OnApplicationPause, paused = ") + (paused ? "True" : "False"));
}
void ApplicationManager::OnExit() { veld::log::info("OnApplicationExit."); }

#pragma once
// The application's lifecycle in the log.
#include "engine/core/component.h"

// Writes the application's start, pause and quit to the log.
class ApplicationManager : public veld::Component {
  VELD_TYPE("ApplicationManager")
 public:
  void OnStart();
  void OnPause(bool paused);
  void OnExit();

 protected:
  void onCreate() override { OnStart(); }
  void onAppPause(bool paused) override { OnPause(paused); }
  void onAppQuit() override { OnExit(); }
};

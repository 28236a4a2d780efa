#pragma once
// Starts the push-messaging and analytics client on its first frame: the
// client's readiness check completes on its worker thread, and the
// continuation (on that thread) switches analytics collection on, registers
// the message and token handlers and subscribes to `topic`. It touches no
// game state: only the client and log lines. The handlers only write log
// lines; the token itself is never logged.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/services/push_client.h"

class QV_Analytics : public veld::Component {
  VELD_TYPE("QV_Analytics")

 public:
  std::string topic = "topic";

  void InitializeMessaging();
  static void OnTokenReceived(const std::string& sender, const std::string& token);
  static void OnMessageReceived(const std::string& sender, const veld::PushMessage& message);
  // The lines OnMessageReceived writes, in order.
  static std::vector<std::string> MessageLines(const veld::PushMessage& message);
  void Subscribe();
  void UnSubcribe();

 protected:
  void onFirstFrame() override;
  void onDestroy() override;

 private:
  // Runs on the client's worker: copies, never the component's own state.
  static void Continue(const std::string& status, const std::string& topic, const void* owner);
  static void Initialize(const std::string& topic, const void* owner);
};

// Local notifications: the game schedules none.
class QV_Push : public veld::Component {
  VELD_TYPE("QV_Push")

 public:
  std::string Title = "Game Name";
  std::string Message = "Have a nice day";
  float timeToLocalPush = 100;
  int Timedelay = 0;
  int time1 = 0;
  int time2 = 0;

  void ScheduleLocalNoti_Repeat(int, const std::string&, const std::string&, float, int) {}
  void ScheduleLocalNoti_hourInDay(int, const std::string&, const std::string&, int) {}
};

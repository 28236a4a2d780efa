#pragma once
// A local stand-in for a push-messaging service client. Its readiness check
// completes on a worker thread after a configured delay with a configured
// status (the one place the game uses a thread: the continuation may only
// call this client and write log lines). Handlers and subscriptions are
// kept under a lock; a registration token is issued to each token handler
// as it is added; tests inject messages.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace veld {

struct PushNotification {
  std::string title;
  std::string body;
};

struct PushMessage {
  std::optional<PushNotification> notification;
  std::string from;
  std::optional<std::string> link;
  std::vector<std::pair<std::string, std::string>> data;
};

using PushMessageHandler = std::function<void(const PushMessage&)>;
using PushTokenHandler = std::function<void(const std::string& token)>;

inline constexpr const char* kPushAvailable = "available";

class PushClient {
 public:
  PushClient() = default;
  ~PushClient();
  PushClient(const PushClient&) = delete;
  PushClient& operator=(const PushClient&) = delete;

  // What the next readiness check takes and ends with.
  void configure(double delaySeconds, std::string status);
  // Starts the check; `then` runs once on the worker with the status, unless
  // the check is cancelled first. A check already running is left alone
  // (false).
  bool checkReadiness(std::function<void(const std::string& status)> then);
  // Waits for the check to end (tests and shutdown).
  void join();
  // Ends a waiting check without a status, then waits for it.
  void cancelAndJoin();

  void setAnalyticsCollection(bool on);
  void addMessageHandler(PushMessageHandler h, const void* owner);
  void addTokenHandler(PushTokenHandler h, const void* owner);
  // Removes every handler `owner` added; how many there were.
  std::size_t removeHandlers(const void* owner);
  std::size_t handlerCount() const;
  void subscribe(const std::string& topic);
  void unsubscribe(const std::string& topic);
  std::set<std::string> topics() const;

  // Tests: delivers a message to every message handler, on this thread.
  void inject(const PushMessage& message);
  // The token handed to token handlers (tests compare, nothing logs it).
  std::string token() const;
  // Forgets handlers and topics and waits for any check (tests).
  void reset();

 private:
  template <class H>
  struct Owned {
    H fn;
    const void* owner = nullptr;
  };
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::thread worker_;
  bool cancelled_ = false;
  double delay_ = 0.5;
  std::string status_ = kPushAvailable;
  std::string token_;
  std::vector<Owned<PushMessageHandler>> messageHandlers_;
  std::vector<Owned<PushTokenHandler>> tokenHandlers_;
  std::set<std::string> topics_;
};

PushClient& pushClient();

}  // namespace veld

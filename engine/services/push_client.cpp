/*
 * Holds handlers, topics and a token under one mutex, and runs the readiness check on a single
 * worker thread. Handlers and the check's continuation are called with the mutex released, because
 * they may call back into the client and would otherwise deadlock. Shutdown sets a flag, wakes the
 * worker and joins it.
 */
#include "engine/services/push_client.h"

#include <chrono>
#include <random>

#include "engine/services/analytics.h"

namespace veld {

PushClient::~PushClient() { cancelAndJoin(); }

void PushClient::configure(double delaySeconds, std::string status) {
  std::lock_guard lock(mutex_);
  // A negative delay counts as none.
  delay_ = delaySeconds < 0 ? 0 : delaySeconds;
  status_ = std::move(status);
}

bool PushClient::checkReadiness(std::function<void(const std::string&)> then) {
  std::lock_guard lock(mutex_);
  // A finished check still counts as joinable: until join() or cancelAndJoin() has collected its
  // thread, a new one is refused.
  if (worker_.joinable()) return false;
  cancelled_ = false;
  const auto wait = std::chrono::duration<double>(delay_);
  // Delay and status are copied now, so a later configure() affects the next check and not this
  // one.
  const std::string status = status_;
  worker_ = std::thread([this, wait, status, then = std::move(then)] {
    {
      std::unique_lock waiting(mutex_);
      // True means cancelled, and the continuation is skipped. The flag is tested before waiting,
      // so a cancel that comes before the worker gets here is not lost.
      if (wake_.wait_for(waiting, wait, [this] { return cancelled_; })) return;
    }
    if (then) then(status);
  });
  return true;
}

void PushClient::join() {
  std::thread t;
  {
    std::lock_guard lock(mutex_);
    // Taken out under the lock but joined outside it: the worker needs the mutex to leave its
    // wait.
    t = std::move(worker_);
  }
  if (t.joinable()) t.join();
}

void PushClient::cancelAndJoin() {
  {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
  }
  wake_.notify_all();
  join();
}

void PushClient::setAnalyticsCollection(bool on) { analytics().setCollection(on); }

void PushClient::addMessageHandler(PushMessageHandler h, const void* owner) {
  std::lock_guard lock(mutex_);
  messageHandlers_.push_back({std::move(h), owner});
}

void PushClient::addTokenHandler(PushTokenHandler h, const void* owner) {
  std::string token;
  {
    std::lock_guard lock(mutex_);
    // The token is made once, 32 hex digits, when the first token handler is added; later handlers
    // get the same one.
    if (token_.empty()) {
      std::random_device rd;
      static constexpr char kHex[] = "0123456789abcdef";
      for (int i = 0; i < 32; ++i) token_ += kHex[rd() % 16];
    }
    token = token_;
    tokenHandlers_.push_back({h, owner});
  }
  // Outside the lock: the handler may call back into the client.
  if (h) h(token);
}

std::size_t PushClient::removeHandlers(const void* owner) {
  std::lock_guard lock(mutex_);
  const std::size_t before = messageHandlers_.size() + tokenHandlers_.size();
  std::erase_if(messageHandlers_, [owner](const auto& o) { return o.owner == owner; });
  std::erase_if(tokenHandlers_, [owner](const auto& o) { return o.owner == owner; });
  return before - messageHandlers_.size() - tokenHandlers_.size();
}

std::size_t PushClient::handlerCount() const {
  std::lock_guard lock(mutex_);
  return messageHandlers_.size() + tokenHandlers_.size();
}

void PushClient::subscribe(const std::string& topic) {
  std::lock_guard lock(mutex_);
  topics_.insert(topic);
}

void PushClient::unsubscribe(const std::string& topic) {
  std::lock_guard lock(mutex_);
  topics_.erase(topic);
}

std::set<std::string> PushClient::topics() const {
  std::lock_guard lock(mutex_);
  return topics_;
}

void PushClient::inject(const PushMessage& message) {
  std::vector<PushMessageHandler> handlers;
  {
    std::lock_guard lock(mutex_);
    // The handlers are copied, so one of them may add or remove handlers without upsetting the
    // loop; such changes count from the next message.
    for (const auto& o : messageHandlers_) handlers.push_back(o.fn);
  }
  for (const auto& h : handlers)
    if (h) h(message);
}

std::string PushClient::token() const {
  std::lock_guard lock(mutex_);
  return token_;
}

void PushClient::reset() {
  cancelAndJoin();
  // Locked only after the worker has ended, since joining it with the mutex held would block both.
  // The token is kept.
  std::lock_guard lock(mutex_);
  messageHandlers_.clear();
  tokenHandlers_.clear();
  topics_.clear();
  delay_ = 0.5;
  status_ = kPushAvailable;
}

PushClient& pushClient() {
  static PushClient client;
  return client;
}

}  // namespace veld

/*
 * Connects the push client to the log. The first frame starts a readiness check whose continuation
 * runs on the client's worker, so it works on a copied topic and on the component's address, used
 * purely as a key. Destruction first ends that check and then removes the handlers under the same
 * key.
 */
#include "game/platform/qv_analytics.h"

#include "engine/log/log.h"

namespace {

void say(const std::string& what) { veld::log::info("QV_Analytics: " + what); }

}  // namespace

void QV_Analytics::onFirstFrame() {
  // Copied on the game's thread, because the continuation may run while the component's own topic
  // is changed or destroyed.
  const std::string t = topic;
  const void* owner = this;  // a key for its handlers, never followed
  veld::pushClient().checkReadiness([t, owner](const std::string& status) { Continue(status, t, owner); });
}

void QV_Analytics::onDestroy() {
  // The check ends (or is stopped) before the handlers go, so none is added after.
  veld::pushClient().cancelAndJoin();
  veld::pushClient().removeHandlers(this);
}

void QV_Analytics::Continue(const std::string& status, const std::string& topic, const void* owner) {
  // With any status but the available one, nothing is registered or subscribed and collection is
  // not switched on; the check is not repeated.
  if (status != veld::kPushAvailable) {
    veld::log::error("QV_Analytics: the messaging service is not usable: " + status);
    return;
  }
  veld::pushClient().setAnalyticsCollection(true);
  Initialize(topic, owner);
}

// Does the same registration directly on the caller's thread, without the readiness check and
// without switching analytics collection on.
void QV_Analytics::InitializeMessaging() { Initialize(topic, this); }

void QV_Analytics::Initialize(const std::string& topic, const void* owner) {
  veld::PushClient& client = veld::pushClient();
  // Neither handler captures the component; `owner` only lets onDestroy find them again.
  client.addMessageHandler([](const veld::PushMessage& m) { OnMessageReceived("push", m); }, owner);
  client.addTokenHandler([](const std::string& token) { OnTokenReceived("push", token); }, owner);
  client.subscribe(topic);
  say("messaging is ready");
}

void QV_Analytics::OnTokenReceived(const std::string&, const std::string&) { say("received a registration token"); }

// Optional parts are left out when absent. A message with one data pair k = v and nothing else
// gives "Received a new message", "data:" and "  k: v".
std::vector<std::string> QV_Analytics::MessageLines(const veld::PushMessage& m) {
  std::vector<std::string> lines{"Received a new message"};
  if (m.notification) {
    lines.push_back("title: " + m.notification->title);
    lines.push_back("body: " + m.notification->body);
  }
  if (!m.from.empty()) lines.push_back("from: " + m.from);
  if (m.link) lines.push_back("link: " + *m.link);
  if (!m.data.empty()) {
    lines.emplace_back("data:");
    for (const auto& [key, value] : m.data) lines.push_back("  " + key + ": " + value);
  }
  return lines;
}

void QV_Analytics::OnMessageReceived(const std::string&, const veld::PushMessage& message) {
  for (const std::string& line : MessageLines(message)) veld::log::info(line);
}

void QV_Analytics::Subscribe() {
  veld::pushClient().subscribe(topic);
  veld::log::info("Subscribed to " + topic);
}

void QV_Analytics::UnSubcribe() {
  veld::pushClient().unsubscribe(topic);
  veld::log::info("Unsubscribed from " + topic);
}

// Handlers added to the ad network by an owner go with it, and removing
// them while the network delivers is safe.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/services/ad_network.h"

namespace {

TEST(AdHandlerOwner, AnOwnersHandlersAreRemovedAndOthersStay) {
  veld::log::setStderr(false);
  veld::Runtime rt;
  veld::AdNetwork& net = veld::adNetwork();
  const int a = 0, b = 0;
  std::vector<const char*> calls;
  const std::size_t before = net.handlerCount();
  net.addHandler(
      veld::AdEvent::InterstitialReady, [&](const veld::AdEventInfo&) { calls.push_back("a"); }, &a);
  net.addHandler(
      veld::AdEvent::InterstitialLoadFailed, [&](const veld::AdEventInfo&) { calls.push_back("a"); }, &a);
  net.addHandler(
      veld::AdEvent::InterstitialLoadFailed, [&](const veld::AdEventInfo&) { calls.push_back("b"); }, &b);
  EXPECT_EQ(net.handlerCount(), before + 3);
  EXPECT_EQ(net.removeHandlers(&a), 2u);
  EXPECT_EQ(net.removeHandlers(&a), 0u);
  EXPECT_EQ(net.removeHandlers(nullptr), 0u);
  EXPECT_EQ(net.handlerCount(), before + 1);
  net.loadInterstitial();  // not started: a load failure is delivered
  rt.frame(1.0f / 60.0f);
  EXPECT_EQ(calls, std::vector<const char*>{"b"});

  // A handler that removes its owner's handlers mid-delivery.
  calls.clear();
  net.addHandler(
      veld::AdEvent::InterstitialLoadFailed,
      [&](const veld::AdEventInfo&) {
        calls.push_back("a");
        net.removeHandlers(&a);
      },
      &a);
  net.loadInterstitial();
  rt.frame(1.0f / 60.0f);
  net.loadInterstitial();
  rt.frame(1.0f / 60.0f);
  EXPECT_EQ(calls, (std::vector<const char*>{"b", "a", "b"}));
  veld::log::setStderr(true);
}

}  // namespace

#pragma once
// Whether the machine has a network connection, from its own interface
// state: some interface other than loopback is up and running. Nothing is
// sent or received. Tests put their own answer in place.
#include <functional>

namespace veld::net {

// True when an interface other than loopback is up and running (or the
// answer put in place says so).
bool anyConnection();

// What the machine's interfaces say, whatever answer is put in place.
bool interfacesConnected();

// Puts an answer in place of the machine's; an empty one asks the machine again.
void setConnectionSource(std::function<bool()> source);

}  // namespace veld::net

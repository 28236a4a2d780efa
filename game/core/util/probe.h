#pragma once
// A plain-HTTP reachability probe: true when a GET of the address gets any
// HTTP answer within a few seconds. Only "http://host[:port][/path]" is
// accepted; the address comes from a setting, never from game data.
#include <string_view>

bool probeHttp(std::string_view url);

#pragma once
// A log of what the skill players do, with the game time of each event:
// casts, copies spawned, tweens, tags, colliders, proxies, glows, clips,
// flags and the time scale. Tests install one and compare the log with the
// timeline they expect; with none installed nothing is recorded.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Veldrun::Skills {

enum class CastEvent : std::uint8_t {
  WindUp,     // what: hero, detail: skill number text
  Release,    // what: hero, detail: skill text
  End,        // what: hero, detail: skill text of the clean-up
  Cancel,     // what: hero
  Spawn,      // what: template
  Life,       // what: template, detail: seconds
  Homing,     // what: template, detail: target name
  Arc,        // what: template, detail: "from>to"
  Tween,      // what: object, detail: "x,y in d"
  Tag,        // what: object, detail: tag
  Collider,   // what: object, detail: "on" / "off"
  Proxy,      // what: proxy, detail: "on <anchor>" / "back"
  Glow,       // what: "anchor#child", detail: "on" / "off"
  Clip,       // what: clip
  Flag,       // what: flag name, detail: value
  TimeScale,  // detail: value
  Missing,    // what: the missing thing (logged once per skill player)
};

std::string_view EventName(CastEvent e);

struct CastRecord {
  double time = 0;  // game clock seconds
  CastEvent kind = CastEvent::Spawn;
  std::string what;
  std::string detail;
  // "spawn Skill/Player/objSkill1" or "glow HandLeft#1 on".
  std::string text() const;
};

class CastRecorder {
 public:
  void add(double time, CastEvent kind, std::string what, std::string detail);
  const std::vector<CastRecord>& records() const { return records_; }
  // Records of one kind, or whose text contains `needle`.
  std::vector<CastRecord> of(CastEvent kind) const;
  std::vector<CastRecord> matching(std::string_view needle) const;
  // The first record whose text equals `text`; nullptr when none.
  const CastRecord* find(std::string_view text) const;
  std::size_t count(std::string_view text) const;
  void clear() { records_.clear(); }

 private:
  std::vector<CastRecord> records_;
};

// The recorder the skill players report to (null: none).
CastRecorder* InstalledCastRecorder();
void InstallCastRecorder(CastRecorder* recorder);

// Records at the current game time when a recorder is installed.
void Record(CastEvent kind, std::string_view what, std::string_view detail = {});

}  // namespace Veldrun::Skills

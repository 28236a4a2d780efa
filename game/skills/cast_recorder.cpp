#include "game/skills/cast_recorder.h"

#include "engine/core/runtime.h"

namespace Veldrun::Skills {

namespace {
CastRecorder* gRecorder = nullptr;
}

std::string_view EventName(CastEvent e) {
  switch (e) {
    case CastEvent::WindUp: return "windup";
    case CastEvent::Release: return "release";
    case CastEvent::End: return "end";
    case CastEvent::Cancel: return "cancel";
    case CastEvent::Spawn: return "spawn";
    case CastEvent::Life: return "life";
    case CastEvent::Homing: return "homing";
    case CastEvent::Arc: return "arc";
    case CastEvent::Tween: return "tween";
    case CastEvent::Tag: return "tag";
    case CastEvent::Collider: return "collider";
    case CastEvent::Proxy: return "proxy";
    case CastEvent::Glow: return "glow";
    case CastEvent::Clip: return "clip";
    case CastEvent::Flag: return "flag";
    case CastEvent::TimeScale: return "timescale";
    case CastEvent::Missing: return "missing";
  }
  return "?";
}

std::string CastRecord::text() const {
  std::string out(EventName(kind));
  if (!what.empty()) out += " " + what;
  if (!detail.empty()) out += " " + detail;
  return out;
}

void CastRecorder::add(double time, CastEvent kind, std::string what, std::string detail) {
  records_.push_back({time, kind, std::move(what), std::move(detail)});
}

std::vector<CastRecord> CastRecorder::of(CastEvent kind) const {
  std::vector<CastRecord> out;
  for (const CastRecord& r : records_)
    if (r.kind == kind) out.push_back(r);
  return out;
}

std::vector<CastRecord> CastRecorder::matching(std::string_view needle) const {
  std::vector<CastRecord> out;
  for (const CastRecord& r : records_)
    if (r.text().find(needle) != std::string::npos) out.push_back(r);
  return out;
}

const CastRecord* CastRecorder::find(std::string_view text) const {
  for (const CastRecord& r : records_)
    if (r.text() == text) return &r;
  return nullptr;
}

std::size_t CastRecorder::count(std::string_view text) const {
  std::size_t n = 0;
  for (const CastRecord& r : records_)
    if (r.text() == text) ++n;
  return n;
}

CastRecorder* InstalledCastRecorder() { return gRecorder; }
void InstallCastRecorder(CastRecorder* recorder) { gRecorder = recorder; }

void Record(CastEvent kind, std::string_view what, std::string_view detail) {
  if (!gRecorder) return;
  veld::Runtime* rt = veld::Runtime::currentOrNull();
  const double now = rt ? rt->clock().timePrecise() : 0.0;
  gRecorder->add(now, kind, std::string(what), std::string(detail));
}

}  // namespace Veldrun::Skills

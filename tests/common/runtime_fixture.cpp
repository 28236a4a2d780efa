/*
 * Turns runtime activity into a flat list of strings that tests can query. Probes and systems
 * append to a log they hold only by pointer, so it must outlive them: a probe writes even from its
 * destructor. The fixture attaches probes to its own log, the frame helpers drive the runtime, and
 * the query functions read the log without changing it.
 */
#include "tests/common/runtime_fixture.h"

#include <algorithm>
#include <stdexcept>

namespace veld::test {

const char* stepWord(Step s) {
  switch (s) {
    case Step::Create: return "create";
    case Step::Enable: return "enable";
    case Step::Disable: return "disable";
    case Step::First: return "first";
    case Step::Fixed: return "fixed";
    case Step::Frame: return "frame";
    case Step::After: return "after";
    case Step::Destroy: return "destroy";
  }
  return "?";
}

Probe::Probe(EventLog& log, std::string label, bool startEnabled) : log_(&log), label_(std::move(label)) {
  if (!startEnabled) setEnabled(false);  // not attached yet: only the flag changes
}

Probe::~Probe() { note("deleted"); }

void Probe::note(std::string_view what) const { log_->push_back(label_ + ":" + std::string(what)); }

// The order is record, hook, throw, so the entry is there even when the step fails, and a hook
// that calls throwIn for this step makes this very call throw. The throw flag stays set for later
// calls.
void Probe::step(Step s) {
  note(stepWord(s));
  if (auto it = hooks_.find(s); it != hooks_.end() && it->second) {
    auto hook = it->second;  // the hook may replace itself
    hook();
  }
  if (auto it = throws_.find(s); it != throws_.end() && it->second)
    throw std::runtime_error(std::string("probe ") + label_ + " threw");
}

void ProbeSystem::fixedStep(float dt) {
  fixedDeltas.push_back(dt);
  log_->push_back(label_ + ":fixed");
}
void ProbeSystem::frame(float dt) {
  frameDeltas.push_back(dt);
  log_->push_back(label_ + ":frame");
}
void ProbeSystem::afterFrame() { log_->push_back(label_ + ":after"); }
void ProbeSystem::sceneUnloaded() { log_->push_back(label_ + ":unloaded"); }

namespace {
// The size test comes first because the subtraction would wrap for an entry shorter than the
// suffix.
bool endsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}
}  // namespace

EventLog withSuffix(const EventLog& log, std::string_view suffix) {
  EventLog out;
  for (const auto& e : log)
    if (endsWith(e, suffix)) out.push_back(e);
  return out;
}

EventLog without(const EventLog& log, std::string_view suffix) {
  EventLog out;
  for (const auto& e : log)
    if (!endsWith(e, suffix)) out.push_back(e);
  return out;
}

// The prefix "A:" takes "A:frame" but not "AB:frame". An entry shorter than the prefix just
// compares unequal, since substr stops at its end.
EventLog withPrefix(const EventLog& log, std::string_view prefix) {
  EventLog out;
  for (const auto& e : log)
    if (std::string_view(e).substr(0, prefix.size()) == prefix) out.push_back(e);
  return out;
}

std::size_t countOf(const EventLog& log, std::string_view entry) {
  return static_cast<std::size_t>(std::count(log.begin(), log.end(), entry));
}

long indexOf(const EventLog& log, std::string_view entry) {
  auto it = std::find(log.begin(), log.end(), entry);
  return it == log.end() ? -1 : static_cast<long>(it - log.begin());
}

long lastIndexOf(const EventLog& log, std::string_view entry) {
  // The test runs before the decrement, so the unsigned index ends at 0 and an empty log skips the
  // loop.
  for (std::size_t i = log.size(); i-- > 0;)
    if (log[i] == entry) return static_cast<long>(i);
  return -1;
}

::testing::AssertionResult appearInOrder(const EventLog& log, const EventLog& expected) {
  std::size_t at = 0;
  for (const auto& want : expected) {
    while (at < log.size() && log[at] != want) ++at;
    if (at == log.size()) {
      auto failure = ::testing::AssertionFailure() << "'" << want << "' missing or out of order in:";
      for (const auto& e : log) failure << " " << e;
      return failure;
    }
    // Moving past the match makes a repeated entry need a second occurrence: expecting "a a" fails
    // on "a b" and succeeds on "a b a".
    ++at;
  }
  return ::testing::AssertionSuccess();
}

void runFrames(Runtime& rt, int frames, float delta) {
  for (int i = 0; i < frames; ++i) rt.frame(delta);
}

// The condition is first asked after a frame, so a success returns at least 1, even if it held
// before the call.
int framesUntil(Runtime& rt, const std::function<bool()>& done, int limit, float delta) {
  for (int i = 1; i <= limit; ++i) {
    rt.frame(delta);
    if (done()) return i;
  }
  return -1;
}

RuntimeFixture::RuntimeFixture() { log::setStderr(false); }

SceneObject& RuntimeFixture::spawn(const std::string& name, const std::vector<std::string>& labels) {
  SceneObject& o = rt.createObject(name);
  for (const auto& l : labels) probe(o, l);
  return o;
}

Probe& RuntimeFixture::probe(SceneObject& obj, const std::string& label, bool startEnabled) {
  return obj.addComponent<Probe>(events, label, startEnabled);
}

// The caller owns the object, but its probes write to the fixture's log, so it must be gone before
// the fixture is.
std::unique_ptr<SceneObject> RuntimeFixture::detached(const std::string& name, const std::vector<std::string>& labels) {
  auto o = std::make_unique<SceneObject>(name);
  for (const auto& l : labels) o->addComponent<Probe>(events, l);
  return o;
}

EventLog RuntimeFixture::drain() {
  EventLog out = std::move(events);
  // A moved-from vector has no promised content, so it is cleared. Probes point at the vector
  // itself and go on recording into it.
  events.clear();
  return out;
}

}  // namespace veld::test

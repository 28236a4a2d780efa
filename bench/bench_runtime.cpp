// Frame cost of the kernel: a full scene of updating objects, an empty
// frame, and many tweens and sequences at once.
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/time/sequence.h"

namespace {

class Spinner : public veld::Component {
  VELD_TYPE("Bench.Spinner")
 public:
  float angle = 0;

 protected:
  // The work is one float addition, so the measured time is mainly the runtime's cost of reaching
  // 1000 components.
  void onFrame() override { angle += 1.0f; }
};

class Waiter : public veld::Component {
  VELD_TYPE("Bench.Waiter")
 public:
  veld::Sequence loop() {
    // Never returns, so the sequences stay alive for the whole run. At 1/60 s a frame, a
    // half-second wait ends about every 30th frame.
    for (;;) co_await veld::wait(0.5f);
  }
};

void BM_FrameOf1000UpdatingObjects(benchmark::State& state) {
  veld::log::setStderr(false);
  veld::Runtime rt;
  for (int i = 0; i < 1000; ++i) rt.createObject("o").addComponent<Spinner>();
  rt.frame(1.0f / 60);  // first-frame steps out of the way
  for (auto _ : state) rt.frame(1.0f / 60);
}
BENCHMARK(BM_FrameOf1000UpdatingObjects);

void BM_EmptyFrame(benchmark::State& state) {
  veld::Runtime rt;
  rt.frame(1.0f / 60);
  for (auto _ : state) rt.frame(1.0f / 60);
}
BENCHMARK(BM_EmptyFrame);

void BM_Frame10000Tweens(benchmark::State& state) {
  veld::Runtime rt;
  auto& obj = rt.createObject("target");
  // The tween callbacks keep raw pointers into this vector, so it gets its full size here and must
  // not grow afterwards.
  std::vector<float> values(10000, 0.0f);
  for (std::size_t i = 0; i < values.size(); ++i) {
    float* v = &values[i];
    // Looping keeps the load constant: a one-second tween played once would end after about 60
    // ticks.
    rt.tweens()
        .tweenFloat(
            &obj, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f)
        .setLoops(-1);
  }
  // Ticks the tweens alone, leaving the rest of a frame out of the figure.
  for (auto _ : state) rt.tweens().tick(1.0f / 60);
}
BENCHMARK(BM_Frame10000Tweens);

void BM_Frame10000Sequences(benchmark::State& state) {
  veld::Runtime rt;
  auto& w = rt.createObject("waiters").addComponent<Waiter>();
  for (int i = 0; i < 10000; ++i) w.startSequence(w.loop());
  rt.frame(1.0f / 60);
  for (auto _ : state) rt.frame(1.0f / 60);
}
BENCHMARK(BM_Frame10000Sequences);

}  // namespace

BENCHMARK_MAIN();

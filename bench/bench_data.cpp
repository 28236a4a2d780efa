// Hero record reads: every getCharacterByID merges the packaged table with
// the store as it is at the call. Target: median <= 20 us in the release
// build, for a hero already read once (the common case) and for a first
// read, which also writes the hero's keys.
//
//   cmake --preset release && cmake --build --preset release --target bench_data
//   ./build/release/bench/bench_data
//
// Tables come from $VELDRUN_ASSETS if set, else the repository's assets folder.
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/assets/assets.h"
#include "engine/log/log.h"
#include "engine/store/preference_store.h"
#include "game/core/data/character_services.h"
#include "game/core/data/enemy_services.h"
#include "game/core/data/item_services.h"

namespace {

struct Setup {
  veld::PreferenceStore store;
  Setup() {
    const char* env = std::getenv("VELDRUN_ASSETS");
    veld::assets().setRoot(env && *env ? std::filesystem::path(env)
                                       : std::filesystem::path(__FILE__).parent_path().parent_path() / "assets");
    veld::log::setStderr(false);  // the first-read log lines would drown the report
    veld::installPrefs(&store);
  }
};

Setup& Shared() {
  static Setup setup;
  return setup;
}

void BM_getCharacterByID_stored(benchmark::State& state) {
  Shared();
  CharacterServices services;
  for (std::int64_t id = 0; id < 10; ++id) services.getCharacterByID(id);
  std::int64_t id = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(services.getCharacterByID(id));
    id = (id + 1) % 10;
  }
}
BENCHMARK(BM_getCharacterByID_stored)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_getCharacterByID_firstRead(benchmark::State& state) {
  auto& setup = Shared();
  CharacterServices services;
  std::int64_t id = 0;
  for (auto _ : state) {
    if (id == 0) {
      state.PauseTiming();
      setup.store.deleteAll();
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(services.getCharacterByID(id));
    id = (id + 1) % 10;
  }
}
BENCHMARK(BM_getCharacterByID_firstRead)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_getIDEnemyByUnlock(benchmark::State& state) {
  Shared();
  EnemyServices services;
  for (auto _ : state) benchmark::DoNotOptimize(services.getIDEnemyByUnlock());
}
BENCHMARK(BM_getIDEnemyByUnlock)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_getItemEquipById(benchmark::State& state) {
  Shared();
  ItemServices services;
  std::int64_t id = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(services.getItemEquipById(id));
    id = id % 8 + 1;
  }
}
BENCHMARK(BM_getItemEquipById)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

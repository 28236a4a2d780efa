// The preference store's durable save of 500 keys against a plain
// write + rename of the same bytes without any fsync (the floor for a save
// that replaces the file atomically). Target: durable <= 10x plain.
//
//   cmake --preset release && cmake --build --preset release --target bench_store
//   ./build/release/bench/bench_store
//
// Files go to $VELDRUN_BENCH_DIR if set, else the system temp folder; put it
// on the disk whose fsync cost you want to know. Times are wall-clock
// (fsync waits for the disk and takes little CPU).
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/store/preference_store.h"

namespace {

namespace fs = std::filesystem;

struct BenchFolder {
  fs::path dir;
  BenchFolder() {
    const char* env = std::getenv("VELDRUN_BENCH_DIR");
    const fs::path base = env && *env ? fs::path(env) : fs::temp_directory_path();
    dir = base / ("veldrun-bench-store-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  ~BenchFolder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

const fs::path& folder() {
  static BenchFolder f;
  return f.dir;
}

constexpr int kKeys = 500;

void fill(veld::PreferenceStore& s) {
  for (int i = 0; i < kKeys; ++i) {
    const std::string key = "progress.level" + std::to_string(i);
    switch (i % 3) {
      case 0: s.setInt(key + ".score", i * 1237); break;
      case 1: s.setFloat(key + ".time", static_cast<float>(i) / 7.0f); break;
      default: s.setString(key + ".name", "Fighter \"" + std::to_string(i) + "\" of the north"); break;
    }
  }
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_StoreDurableSave500(benchmark::State& state) {
  veld::PreferenceStore s(folder() / "durable.json");
  fill(s);
  if (!s.save()) {
    state.SkipWithError("save failed");
    return;
  }
  std::int32_t n = 0;
  for (auto _ : state) {
    s.setInt("progress.level0.score", ++n);  // same size every time
    if (!s.save()) {
      state.SkipWithError("save failed");
      break;
    }
  }
  const auto bytes = static_cast<double>(fs::file_size(s.file()));
  state.counters["file_bytes"] = bytes;
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_StoreDurableSave500)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_PlainWriteRename500(benchmark::State& state) {
  // The very bytes the durable save writes for the same 500 keys.
  veld::PreferenceStore s(folder() / "source.json");
  fill(s);
  if (!s.save()) {
    state.SkipWithError("save failed");
    return;
  }
  const std::string bytes = readFile(s.file());
  const std::string main = (folder() / "plain.json").string();
  const std::string tmp = main + ".tmp";
  for (auto _ : state) {
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
      state.SkipWithError("open failed");
      break;
    }
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    if (!written || ::rename(tmp.c_str(), main.c_str()) != 0) {
      state.SkipWithError("write or rename failed");
      break;
    }
  }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()) * state.iterations());
}
BENCHMARK(BM_PlainWriteRename500)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_StoreLoad500(benchmark::State& state) {
  veld::PreferenceStore s(folder() / "load.json");
  fill(s);
  if (!s.save()) {
    state.SkipWithError("save failed");
    return;
  }
  veld::PreferenceStore back(s.file());
  for (auto _ : state) {
    if (!back.load()) {
      state.SkipWithError("load failed");
      break;
    }
    benchmark::DoNotOptimize(back.size());
  }
}
BENCHMARK(BM_StoreLoad500)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

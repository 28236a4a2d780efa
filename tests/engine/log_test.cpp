/*
 * Checks where log lines end up (terminal, log file, in-memory captures) and with what prefix.
 * Tests read the terminal through `StderrCatcher`, which points the process's stderr at a
 * temporary file, and the log file through `fileText`. Log settings are shared by the whole
 * process, so the fixture sets them up before a test and clears file, verbosity and stamp source
 * after it.
 */
#include "engine/log/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace veld {
namespace {

namespace fs = std::filesystem;

// What reaches the process's stderr while it lives.
class StderrCatcher {
 public:
  StderrCatcher() {
    // Text buffered earlier must go to the real stderr, not into the catcher.
    std::fflush(stderr);
    file_ = std::tmpfile();
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(::fileno(file_), STDERR_FILENO);
  }
  ~StderrCatcher() {
    stop();
    std::fclose(file_);
  }
  // May be called again, as the destructor does: -1 in `saved_` marks stderr as already restored,
  // and the file is simply read once more from the start.
  std::string stop() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      ::dup2(saved_, STDERR_FILENO);
      ::close(saved_);
      saved_ = -1;
    }
    std::rewind(file_);
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, file_)) out += buf;
    return out;
  }

 private:
  std::FILE* file_ = nullptr;
  int saved_ = -1;
};

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side off one another's file.
    file_ = fs::temp_directory_path() / ("veldrun_log_" + std::to_string(::getpid()) + ".log");
    fs::remove(file_);
    log::setFile(file_);
    log::setStderr(true);  // other suites may have silenced it
  }
  void TearDown() override {
    log::setFile({});
    log::setVerbose(false);
    log::setStampSource(nullptr);
    fs::remove(file_);
  }
  std::string fileText() const {
    std::ifstream in(file_);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path file_;
};

TEST_F(LogTest, TheTerminalShowsWarningsAndErrorsAndTheFileKeepsEveryLine) {
  StderrCatcher terminal;
  log::info("chatter");
  log::warning("careful");
  log::error("broken");
  const std::string shown = terminal.stop();
  EXPECT_EQ(shown, "[warning] careful\n[error] broken\n");
  EXPECT_EQ(fileText(), "[log] chatter\n[warning] careful\n[error] broken\n");
}

TEST_F(LogTest, VerboseShowsEveryLineOnTheTerminal) {
  log::setVerbose(true);
  StderrCatcher terminal;
  log::info("chatter");
  EXPECT_EQ(terminal.stop(), "[log] chatter\n");
}

TEST_F(LogTest, LinesCarryTheFrameAndTheGameTimeWhileCapturesKeepThePlainText) {
  log::Capture capture;
  log::Stamp now{120, 2.0};
  // Captures `now` by reference, so the assignment below changes the stamp of the next line;
  // 2.0166 is then printed rounded, as 2.017.
  log::setStampSource([&]() -> std::optional<log::Stamp> { return now; });
  StderrCatcher terminal;
  log::warning("knockout");
  now = {121, 2.0166};
  log::info("next");
  log::setStampSource([]() -> std::optional<log::Stamp> { return std::nullopt; });
  log::info("no clock");
  EXPECT_EQ(terminal.stop(), "[warning] [frame 120, 2.000 s] knockout\n");
  EXPECT_EQ(fileText(), "[warning] [frame 120, 2.000 s] knockout\n[log] [frame 121, 2.017 s] next\n[log] no clock\n");
  ASSERT_EQ(capture.lines().size(), 3u);
  EXPECT_EQ(capture.lines()[0].text, "knockout");
  EXPECT_EQ(capture.lines()[0].level, log::Level::Warning);
}

}  // namespace
}  // namespace veld

// Two real quorbit processes on one data folder: the second refuses to start.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// `quorbit serve --port 0 --data-dir DIR` as a child, its stdout and stderr
// read through one pipe.
class ServeProcess {
 public:
  explicit ServeProcess(const fs::path& dataDir) {
    int fds[2];
    // Close-on-exec keeps these two descriptors out of the started program; only the dup2 copies
    // on its stdout and stderr survive execv.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> args = {QUORBIT_BIN, "serve", "--port", "0", "--data-dir", dataDir.string()};
    // The pointers aim into the strings of args, so args must stay unchanged until execv.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(fds[1], STDOUT_FILENO);
      dup2(fds[1], STDERR_FILENO);
      execv(argv[0], argv.data());
      // Reached only when execv fails; _exit skips the exit handlers and unflushed buffers copied
      // from the test process.
      _exit(127);
    }
    // The parent must give up its write end, or read would not report the end of output once the
    // child has gone.
    close(fds[1]);
    out_ = fds[0];
  }
  ~ServeProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(out_);
  }

  // Reads until `marker` appears or the output ends; returns what was read.
  std::string readUntil(std::string_view marker) {
    char buffer[512];
    // Output is kept across reads, so a marker cut in two by the pipe is still found.
    while (output_.find(marker) == std::string::npos) {
      const ssize_t n = read(out_, buffer, sizeof buffer);
      if (n <= 0) break;
      output_.append(buffer, static_cast<std::size_t>(n));
    }
    return output_;
  }

  // Waits for the process to end by itself; -1 means a signal ended it. Clearing pid_ keeps the
  // destructor from signalling a number the system may have given to another process.
  int exitCode() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Returns once the process is reaped, so its descriptors, and the lock with them, are gone
  // before the next start.
  void killHard() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string output_;
};

struct DataDirLockTest : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quorbit-lock-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  // The ServeProcess objects are locals of the test body, so they are killed before their folder
  // is removed.
  void TearDown() override { fs::remove_all(dir); }
};

constexpr std::string_view kRunning = "Quorbit is running at";

TEST_F(DataDirLockTest, ASecondServeOnTheSameFolderRefusesNamingItAndTheFirstKeepsIt) {
  ServeProcess first(dir);
  ASSERT_NE(first.readUntil(kRunning).find(kRunning), std::string::npos);

  ServeProcess second(dir);
  const std::string said = second.readUntil(kRunning);  // or all it said before it ended
  if (said.find(kRunning) != std::string::npos) {
    second.killHard();
    FAIL() << "a second copy started on the same folder";
  }
  EXPECT_EQ(second.exitCode(), 1);
  EXPECT_NE(said.find("Another copy of Quorbit is already using the data folder " + dir.string() + "."),
            std::string::npos)
      << said;

  // However the owner ends, the folder is free again.
  first.killHard();
  ServeProcess third(dir);
  EXPECT_NE(third.readUntil(kRunning).find(kRunning), std::string::npos);
}

// Both servers are alive at once here; port 0 lets the system pick a free port for each.
TEST_F(DataDirLockTest, ServesOnDifferentFoldersRunSideBySide) {
  fs::create_directory(dir / "a");
  fs::create_directory(dir / "b");
  ServeProcess a(dir / "a");
  ServeProcess b(dir / "b");
  EXPECT_NE(a.readUntil(kRunning).find(kRunning), std::string::npos);
  EXPECT_NE(b.readUntil(kRunning).find(kRunning), std::string::npos);
}

}  // namespace

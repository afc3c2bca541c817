/*
 * Runs the server program as a child whose stderr comes back through a pipe. The constructor
 * forks, waitUntilListening() learns the port from the log, and url() is valid only after that.
 * kill() and the destructor both wait for the child, so it does not stay behind as a zombie.
 */
#include "server/testing/server_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

#include "server/testing/running_server.hpp"

namespace quorbit::server::testing {

ServerProcess::ServerProcess(std::map<std::string, std::string> settings) {
  settings["SYNC_TOKEN"] = kTestToken;
  settings["PORT"] = std::to_string(0);  // any free port
  std::vector<std::string> env;
  for (const auto& [name, value] : settings) env.push_back(std::string(name).append("=").append(value));
  std::vector<char*> envp;
  // These pointers lead into the strings of env, so env has to be complete first: growing it could
  // move them.
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = QUORBIT_SYNC_SERVER_BIN;
  std::string envFlag = "--env-file";
  std::string noEnvFile = "/dev/null";
  char* argv[] = {program.data(), envFlag.data(), noEnvFile.data(), nullptr};

  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ == 0) {
    // Dies with the test program, even when that crashes.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copy made by dup2() does not inherit O_CLOEXEC, so stderr survives execve() while both
    // original pipe ends close.
    dup2(pipeFds[1], STDERR_FILENO);
    execve(program.c_str(), argv, envp.data());
    _exit(127);
  }
  // With this write end left open, read() would never report the end of the log after the child
  // dies.
  close(pipeFds[1]);
  log_ = pipeFds[0];
  if (pid_ < 0) throw std::runtime_error("Could not start " + program);
}

void ServerProcess::waitUntilListening() {
  constexpr std::string_view marker = "listening on http://127.0.0.1:";
  std::string text;
  char buffer[512];
  for (;;) {
    const auto found = text.find(marker);
    // A read can stop in the middle of the number, say at "40" of "40123", so the port counts only
    // once a space follows it.
    if (found != std::string::npos && text.find(' ', found + marker.size()) != std::string::npos) {
      port_ = std::stoi(text.substr(found + marker.size()));
      return;
    }
    const ssize_t n = read(log_, buffer, sizeof buffer);
    if (n <= 0) throw std::runtime_error("quorbit-sync-server did not start: " + text);
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

void ServerProcess::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  // Keeps the destructor from signalling a process id that was already reaped.
  pid_ = -1;
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  if (log_ >= 0) close(log_);
}

}  // namespace quorbit::server::testing

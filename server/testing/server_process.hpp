#pragma once
// The real quorbit-sync-server program as a child process, on a free
// loopback port, with the settings given and nothing from any .env file.
#include <sys/types.h>

#include <map>
#include <string>

namespace quorbit::server::testing {

class ServerProcess {
 public:
  // Starts the program; `settings` are its environment (SYNC_TOKEN and PORT=0
  // are added). Call waitUntilListening() before using it.
  explicit ServerProcess(std::map<std::string, std::string> settings);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Reads the program's log until it says where it listens; throws
  // std::runtime_error with what it printed when it ends first.
  void waitUntilListening();
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // SIGKILL: no chance to finish anything.
  void kill();

 private:
  pid_t pid_ = -1;
  int log_ = -1;  // read end of the program's stderr
  int port_ = 0;
};

}  // namespace quorbit::server::testing

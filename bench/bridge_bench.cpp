// Bridge round trips: one app.info call over HTTP to a real `quorbit serve` on
// loopback (keep-alive connection, averaged), and the same call from the page
// in the desktop window under Xvfb, as `quorbit --self-test` measures it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// Starts a real server as a child process, times one RPC over a raw socket, then asks the desktop
// binary for its own figure and prints both averages. startServe learns the port and token from
// the child's output, and serveRoundTripMs needs both to build its request. main owns the child:
// it stops and reaps the server before the desktop run begins, and removes the shared data
// directory last.
constexpr int kWarmup = 200;
constexpr int kCalls = 5000;

// Takes the path of the running executable and goes up two levels, so a bench at
// build/bench/bridge_bench looks for build/quorbit. The binary must therefore sit one directory
// above the bench.
fs::path quorbitBinary() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "quorbit"; }

struct Serve {
  pid_t pid = -1;
  int port = 0;
  std::string token;
};

// Forks, sends the child's stdout into a pipe, and blocks until the server has printed its
// address. The returned pid belongs to the caller, who must signal it and wait for it.
Serve startServe(const fs::path& dataDir) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe");
  Serve serve;
  serve.pid = fork();
  if (serve.pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    // Both strings are named locals because execl receives raw pointers into them.
    const std::string binary = quorbitBinary().string(), dir = dataDir.string();
    // The port is passed as 0, so the real one is known only from the address parsed below.
    execl(binary.c_str(), binary.c_str(), "serve", "--port", "0", "--data-dir", dir.c_str(), nullptr);
    // Reached only when execl fails. _exit skips the exit handlers and stdio buffers inherited
    // from the parent, and the closing pipe ends the parent's read.
    _exit(127);
  }
  // The parent must drop its copy of the write end, or read would never report end of file after
  // the child dies.
  close(out[1]);
  std::string text;
  char buffer[512];
  const std::regex address(R"(http://127\.0\.0\.1:(\d+)/#token=([0-9a-f]+))");
  std::smatch match;
  // The address may arrive in pieces, so the whole text so far is searched again after each read.
  // The match points into text, which is not changed once the search succeeds.
  while (!std::regex_search(text, match, address)) {
    ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) throw std::runtime_error("quorbit serve printed no address");
    text.append(buffer, size_t(n));
  }
  close(out[0]);
  serve.port = std::stoi(match[1]);
  serve.token = match[2];
  return serve;
}

// Sends one request and reads one response with its Content-Length body.
bool roundTrip(int fd, const std::string& request, std::string& buffer) {
  // A short send counts as a failure; the rest is not retried.
  if (send(fd, request.data(), request.size(), 0) != ssize_t(request.size())) return false;
  buffer.clear();
  char chunk[4096];
  // npos means the blank line that ends the headers has not been seen yet.
  size_t bodyStart = std::string::npos, length = 0;
  while (true) {
    ssize_t n = recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer.append(chunk, size_t(n));
    if (bodyStart == std::string::npos) {
      auto end = buffer.find("\r\n\r\n");
      if (end == std::string::npos) continue;
      bodyStart = end + 4;
      auto header = buffer.find("Content-Length: ");
      // A match beyond the end of the headers would be body text, so it is refused like a missing
      // header.
      if (header == std::string::npos || header > end) return false;
      // stoul stops at the first non-digit, so the rest of the buffer after the number does no
      // harm.
      length = std::stoul(buffer.substr(header + 16));
    }
    // With headers ending at byte 104 and a length of 50, the loop reads on until 154 bytes are
    // in. An answer whose body lacks "version" counts as a failure, so error replies never enter
    // the average.
    if (buffer.size() >= bodyStart + length) return buffer.find("\"version\"", bodyStart) != std::string::npos;
  }
}

double serveRoundTripMs(const Serve& serve) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  int one = 1;
  // Turns off Nagle's algorithm, so that small requests are sent at once and no batching delay
  // enters the figure.
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(uint16_t(serve.port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw std::runtime_error("connect");
  const std::string body = R"({"id":1,"method":"app.info","params":{}})";
  const std::string request = "POST /ipc/rpc HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(serve.port) +
                              "\r\nX-Quorbit-Token: " + serve.token +
                              "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                              "\r\n\r\n" + body;
  std::string buffer;
  // These calls use the same connection as the timed ones but stay outside the clock.
  for (int i = 0; i < kWarmup; ++i) {
    if (!roundTrip(fd, request, buffer)) throw std::runtime_error("bad answer: " + buffer);
  }
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCalls; ++i) {
    if (!roundTrip(fd, request, buffer)) throw std::runtime_error("bad answer: " + buffer);
  }
  std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  close(fd);
  // The total is divided by the number of calls: 250 ms over 5000 calls gives 0.05 ms.
  return elapsed.count() / kCalls;
}

// The self-test's own figure: 200 awaited calls from the page, averaged.
double desktopRoundTripMs(const fs::path& dataDir) {
  // A result of -1 means there is no desktop figure; main then leaves that line out and still
  // exits with 0.
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return -1;
  const std::string command =
      "xvfb-run -a " + quorbitBinary().string() + " --self-test --data-dir '" + dataDir.string() + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  std::string text;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  if (pclose(pipe) != 0) return -1;
  // The report is the last line.
  while (!text.empty() && text.back() == '\n') text.pop_back();
  // Without a newline rfind gives npos, and adding 1 wraps to 0, so a single line is parsed whole.
  // The false argument turns bad JSON into a discarded value instead of an exception.
  auto report = nlohmann::json::parse(text.substr(text.rfind('\n') + 1), nullptr, false);
  if (report.is_discarded() || !report.contains("rpcRoundtripMs")) return -1;
  return report["rpcRoundtripMs"].get<double>();
}

}  // namespace

int main() {
  // The process id keeps runs that overlap from sharing a directory.
  const fs::path dataDir = fs::temp_directory_path() / ("quorbit-bench-" + std::to_string(getpid()));
  int status = 0;
  try {
    Serve serve = startServe(dataDir / "serve");
    try {
      std::printf("bridge.rpc_roundtrip_serve: %.4f ms\n", serveRoundTripMs(serve));
    } catch (...) {
      // The child has to be stopped on this path too, before the error goes on to the outer
      // handler.
      kill(serve.pid, SIGTERM);
      waitpid(serve.pid, nullptr, 0);
      throw;
    }
    kill(serve.pid, SIGTERM);
    // Waiting here means the server has exited before the desktop timing starts and before its
    // data directory is deleted.
    waitpid(serve.pid, nullptr, 0);
    double desktop = desktopRoundTripMs(dataDir / "desktop");
    if (desktop >= 0) std::printf("bridge.rpc_roundtrip_desktop: %.4f ms\n", desktop);
  } catch (const std::exception& e) {
    std::cerr << "bridge_bench: " << e.what() << "\n";
    status = 1;
  }
  // Runs after success and after a caught error alike.
  fs::remove_all(dataDir);
  return status;
}

#pragma once
// For tests: connections that send a request line and then one header line
// every 100 ms, never finishing their headers, until they are destroyed; or
// that send whole headers announcing a large body and then one byte of it
// every 100 ms.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace quorbit::http::testing {

inline int connectTo(int port) {
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return sock;
  close(sock);
  return -1;
}

// Headers of a POST to `path` announcing a body of `length` bytes.
inline std::string postHead(int port, const std::string& path, std::size_t length, const std::string& extra = {}) {
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
         "\r\nContent-Length: " + std::to_string(length) + "\r\n" + extra + "\r\n";
}

// Sends `head` and nothing more; what the server answers before it closes
// or 10 s pass (empty when it answers nothing).
inline std::string answerWithoutBody(int port, const std::string& head) {
  const int sock = connectTo(port);
  if (sock < 0) return {};
  send(sock, head.data(), head.size(), MSG_NOSIGNAL);
  const timeval limit{10, 0};
  setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  std::string answer;
  char buffer[4096];
  for (ssize_t n; answer.find("\r\n\r\n") == std::string::npos && (n = recv(sock, buffer, sizeof buffer, 0)) > 0;)
    answer.append(buffer, static_cast<std::size_t>(n));
  close(sock);
  return answer;
}

class TricklingClients {
 public:
  // `head` empty: a request line, then header lines; else these headers, then
  // body bytes.
  TricklingClients(int port, int count, const std::string& head = {}) : drip_(head.empty() ? "X-Slow: 1\r\n" : "x") {
    for (int i = 0; i < count; ++i) {
      const int sock = connectTo(port);
      if (sock < 0) continue;
      sendText(sock, head.empty() ? "GET / HTTP/1.1\r\n" : head.c_str());
      sockets_.push_back(sock);
    }
    trickle_ = std::thread([this] {
      while (!stop_) {
        for (const int sock : sockets_) sendText(sock, drip_);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    });
    // Let the server take them all before the test's own request.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  ~TricklingClients() {
    stop_ = true;
    trickle_.join();
    for (const int sock : sockets_) close(sock);
  }
  TricklingClients(const TricklingClients&) = delete;
  TricklingClients& operator=(const TricklingClients&) = delete;

  std::size_t connected() const { return sockets_.size(); }

 private:
  static void sendText(int sock, const char* text) { send(sock, text, std::strlen(text), MSG_NOSIGNAL); }

  const char* drip_;
  std::vector<int> sockets_;
  std::atomic<bool> stop_{false};
  std::thread trickle_;
};

}  // namespace quorbit::http::testing

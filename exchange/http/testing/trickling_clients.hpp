#pragma once
// For tests: connections that send a request line and then one header line
// every 100 ms, never finishing their headers, until they are destroyed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace quorbit::http::testing {

class TricklingClients {
 public:
  TricklingClients(int port, int count) {
    for (int i = 0; i < count; ++i) {
      const int sock = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(static_cast<std::uint16_t>(port));
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      if (connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        sendText(sock, "GET / HTTP/1.1\r\n");
        sockets_.push_back(sock);
      } else {
        close(sock);
      }
    }
    trickle_ = std::thread([this] {
      while (!stop_) {
        for (const int sock : sockets_) sendText(sock, "X-Slow: 1\r\n");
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

  std::vector<int> sockets_;
  std::atomic<bool> stop_{false};
  std::thread trickle_;
};

}  // namespace quorbit::http::testing

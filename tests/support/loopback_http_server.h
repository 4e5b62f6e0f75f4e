#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace support {

/// A real HTTP server on a free loopback port. Add routes, then call Start.
class LoopbackHttpServer : public httplib::Server {
public:
    ~LoopbackHttpServer() override { Stop(); }

    void Start() {
        port_ = bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { listen_after_bind(); });
        // Until it runs, it would not hear a stop.
        while (!is_running()) std::this_thread::yield();
    }

    void Stop() {
        if (!thread_.joinable()) return;
        stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    /// A handler that promises a long body and hangs up after the first bytes.
    static void CutShort(const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("half", 4);
            return false;
        });
    }

private:
    int port_ = 0;
    std::thread thread_;
};

}  // namespace support

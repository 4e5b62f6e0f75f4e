#include "services/backend/http_server.h"

#include <array>
#include <atomic>
#include <list>
#include <optional>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>

#include "services/backend/local_account.h"

namespace services::backend {
namespace {

constexpr std::size_t kMaxBodyBytes = 64 * 1024;
constexpr std::size_t kMaxRequestBytes = 4 * kMaxBodyBytes;
constexpr auto kAcceptRetryPause = std::chrono::milliseconds(10);

using SteadyTime = std::chrono::steady_clock::time_point;

/// A connected socket as the HTTP library reads and writes it. It yields at most one request's bytes, and
/// none after the deadline, however slowly they come; and it writes the reply within as long from its first
/// byte, however slowly the client reads.
class SocketStream : public httplib::Stream {
public:
    SocketStream(int descriptor, SteadyTime deadline, SteadyTime::duration writingTime)
        : descriptor(descriptor), deadline(deadline), writingTime(writingTime) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    socket_t socket() const override { return descriptor; }
    void get_remote_ip_and_port(std::string&, int&) const override {}

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
        std::array<char, INET_ADDRSTRLEN> text{};
        inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    ssize_t read(char* destination, size_t size) override {
        if (unread.empty()) {
            if (receivedBytes > kMaxRequestBytes || !Await(POLLIN, deadline)) return -1;
            const ssize_t count = TEMP_FAILURE_RETRY(recv(descriptor, buffer.data(), buffer.size(), 0));
            if (count <= 0) return count;
            receivedBytes += count;
            unread = std::string_view(buffer.data(), count);
        }
        const std::size_t count = unread.copy(destination, size);
        unread.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* source, size_t size) override {
        if (!writingDeadline) writingDeadline = std::chrono::steady_clock::now() + writingTime;
        while (Await(POLLOUT, *writingDeadline)) {
            const ssize_t count = send(descriptor, source, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return count;
        }
        return -1;
    }

private:
    /// Whether the socket is ready for those events before the deadline.
    bool Await(short events, SteadyTime until) const {
        using std::chrono::milliseconds;
        while (true) {
            const auto left = std::chrono::ceil<milliseconds>(until - std::chrono::steady_clock::now());
            if (left <= milliseconds::zero()) return false;
            pollfd watched{.fd = descriptor, .events = events};
            const int ready = poll(&watched, 1, static_cast<int>(left.count()));
            if (ready > 0) return true;
            if (ready == 0 || errno != EINTR) return false;
        }
    }

    int descriptor;
    const SteadyTime deadline;
    const SteadyTime::duration writingTime;
    std::optional<SteadyTime> writingDeadline;
    std::array<char, 4096> buffer;
    std::string_view unread;
    std::size_t receivedBytes = 0;
};

HttpRequest Convert(const httplib::Request& request) {
    HttpRequest converted{
        .method = request.method,
        .path = request.target.substr(0, request.target.find('?')),
        .authorization = request.get_header_value("Authorization"),
        .contentType = request.get_header_value("Content-Type"),
        .baseUrl = BackendUrl(request.local_addr, request.local_port),
        .fields = {request.params.begin(), request.params.end()},
        .body = request.body,
    };
    for (const auto& [name, part] : request.files) converted.fields.emplace(name, part.content);
    return converted;
}

/// The socket that the current thread serves, and whether it is still reading the request; the library
/// passes neither to handlers.
thread_local int servedSocket = -1;
thread_local std::atomic<bool>* servedIsReading = nullptr;

}  // namespace

/// The library parses and writes messages, but accepting is ours: its own loop keeps a pool of threads,
/// and cannot stop while a client is connected and silent.
class HttpServer::Listener : private httplib::Server {
public:
    Listener(const std::string& address, int wantedPort, const HttpLimits& limits,
             HttpServer::Handler handler)
        : limits(limits), handler(std::move(handler)) {
        Route();
        Bind(address, wantedPort);
        acceptor = std::thread([this] { Accept(); });
    }

    ~Listener() override {
        stopping = true;
        shutdown(svr_sock_, SHUT_RDWR);
        acceptor.join();
        for (Connection& connection : connections) shutdown(connection.socket, SHUT_RDWR);
        connections.clear();
        close(svr_sock_);
    }

    int port = 0;

private:
    /// A client's socket and the thread that serves it.
    struct Connection {
        Connection(int socket, SteadyTime deadline) : socket(socket), deadline(deadline) {}
        ~Connection() {
            if (thread.joinable()) thread.join();
            close(socket);
        }

        const int socket;
        const SteadyTime deadline;
        /// Until the request has been read.
        std::atomic<bool> reading = true;
        std::atomic<bool> finished = false;
        /// Closed to make room; the acceptor's alone.
        bool evicted = false;
        std::thread thread;
    };

    void Route() {
        set_payload_max_length(kMaxBodyBytes);
        Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response);
        });
        // Left to itself, the library would wait for the body of a POST that announces none.
        set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const bool hasBody =
                request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
            if (request.method == "POST" && hasBody) return HandlerResponse::Unhandled;
            Answer(request, response);
            return HandlerResponse::Handled;
        });
    }

    void Bind(const std::string& address, int wantedPort) {
        set_address_family(AF_INET);
        set_tcp_nodelay(true);
        // The library's default would let a second server share the port, and with it the clients.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        if (wantedPort == 0) {
            port = bind_to_any_port(address);
        } else if (bind_to_port(address, wantedPort)) {
            port = wantedPort;
        }
        if (port <= 0) {
            throw std::runtime_error(
                fmt::format("the REST backend cannot listen on {}:{}", address, wantedPort));
        }
        // The library's backlog of five would make a burst of clients wait a second.
        ::listen(svr_sock_, SOMAXCONN);
    }

    void Accept() {
        while (!stopping) {
            const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
            connections.remove_if([](const Connection& connection) { return connection.finished.load(); });
            if (socket < 0) {
                if (!stopping) std::this_thread::sleep_for(kAcceptRetryPause);
            } else if (!MakeRoom()) {
                close(socket);
            } else {
                const SteadyTime deadline = std::chrono::steady_clock::now() + limits.requestDeadline;
                Connection& connection = connections.emplace_back(socket, deadline);
                connection.thread = std::thread([this, &connection] { Serve(connection); });
            }
        }
    }

    /// Whether another connection may be served, perhaps after the oldest one that is still sending its
    /// request has been closed. The closed ones end at once, so there are never many more than the most.
    bool MakeRoom() {
        std::size_t open = 0;
        Connection* oldestReading = nullptr;
        for (Connection& connection : connections) {
            if (connection.evicted) continue;
            ++open;
            if (!oldestReading && connection.reading) oldestReading = &connection;
        }
        if (open < limits.mostConnections) return true;
        if (!oldestReading) return false;
        oldestReading->evicted = true;
        shutdown(oldestReading->socket, SHUT_RDWR);
        return true;
    }

    void Serve(Connection& connection) {
        servedSocket = connection.socket;
        servedIsReading = &connection.reading;
        SocketStream stream(connection.socket, connection.deadline, limits.requestDeadline);
        bool closedByClient = false;
        process_request(stream, /*close_connection=*/true, closedByClient, nullptr);
        shutdown(connection.socket, SHUT_RDWR);
        connection.finished = true;
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        *servedIsReading = false;
        const std::optional<HttpReply> reply = handler(Convert(request));
        if (!reply) {
            shutdown(servedSocket, SHUT_RDWR);
            return;
        }
        response.status = reply->status;
        response.set_content(reply->body, reply->contentType);
    }

    const HttpLimits limits;
    const HttpServer::Handler handler;
    std::atomic<bool> stopping = false;
    std::list<Connection> connections;  ///< The acceptor's alone while it runs.
    std::thread acceptor;
};

HttpServer::HttpServer(const std::string& address, int port, const HttpLimits& limits, Handler handler)
    : listener(std::make_unique<Listener>(address, port, limits, std::move(handler))) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const {
    return listener->port;
}

}  // namespace services::backend

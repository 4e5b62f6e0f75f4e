/*
 * Runs a live backend over loopback and checks how it behaves as a server: what it journals, how
 * injected faults and the stepped clock change its replies, and how it copes with slow or silent
 * clients. Ordinary requests go through the fixture's Get and Post, while Connect opens raw
 * sockets for requests that a proper HTTP client would not send. The clock, journal and faults are
 * shared with the running backend, so a test arms a fault before the request that it should
 * strike. SlowClientTest lowers the deadline and the number of connections so that both limits are
 * soon reached.
 */
#include <fstream>
#include <future>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>

#include "tests/services/backend/backend_fixture.h"

namespace services {
namespace {

using namespace std::chrono_literals;

// Charges account 1 the fee of row 1, which is 100 coins: a balance of 5000 becomes 4900.
const std::string kFee = "/api/chess/deduct-coins/1/1";

int PortOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

// The caller owns the descriptor and must close it. A failed connect fails the test, but the
// descriptor is returned all the same.
int Connect(int port) {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return client;
}

TEST_F(BackendTest, JournalsWhatWasSentWithoutItsSecrets) {
    Post("/user/update",
         "applicationKey=54321&user_id=3&access_token=" + Token(3) + "&update_type=1&avatar_id=4", "", kForm);
    Post("/api/auths/users/login", "email=x&password=hunter2", "", kForm);
    Get("/api/wallet/lives/3?type=1", Token(3));
    Post("/Room/JoinRoom", R"({"createdBy":3})", "Bearer " + Token(3));

    const std::vector<JournalEntry> entries = journal.Entries();
    // ASSERT rather than EXPECT, because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(entries.size(), 4U);
    EXPECT_EQ(entries[0].player, "3");
    EXPECT_EQ(entries[0].Data()["fields"]["avatar_id"], "4");
    EXPECT_EQ(entries[2].name, "/api/wallet/lives/3");
    // The query has moved from the name into the fields, and bearer is false because the token was
    // sent without the prefix.
    EXPECT_EQ(entries[2].Data(),
              R"({"method":"GET","fields":{"type":"1"},"authorization":"***","bearer":false})"_json);
    EXPECT_EQ(entries[3].Data()["body"]["createdBy"], 3);
    for (const JournalEntry& entry : entries) {
        EXPECT_THAT(entry.data, testing::Not(testing::ContainsRegex("local-token|hunter2|54321")));
    }
}

TEST_F(BackendTest, FaultsStrikeOnceAndOnlyACutReplyHasAnEffect) {
    struct Case {
        Fault::Kind kind;
        int status;
        int coinsTaken;
    };
    for (const Case& fault :
         {Case{Fault::Kind::Fail, 500, 0}, {Fault::Kind::Cut, 0, 0}, {Fault::Kind::CutReply, 0, 100}}) {
        // Each round starts from the same balance, whatever the round before it took.
        backend->SetBalance(1, 1000);
        faults.Add({.service = Service::Backend, .name = kFee, .kind = fault.kind});
        // The fault names kFee, so a request for another path neither suffers it nor uses it up.
        EXPECT_EQ(Get("/api/chess").status, 200);
        EXPECT_EQ(Get(kFee).status, fault.status);
        EXPECT_EQ(backend->Balance(1), 1000 - fault.coinsTaken);
        EXPECT_EQ(Get(kFee).status, 200);
    }
    // Three rounds with two fee requests each make six entries, so a request that was cut is
    // journaled too.
    EXPECT_EQ(journal.Entries(Service::Backend, kFee).size(), 6U);

    backend->SetCannedReply(kFee, 200, "not JSON");
    EXPECT_EQ(Get(kFee).body, "not JSON");
    backend->ClearCannedReplies();
    // The last round began at 1000 and charged twice, once behind the cut reply, which left 800.
    // The canned reply charged nothing, so this call leaves 700.
    EXPECT_EQ(Get(kFee).Data()["qo_tokens"], 700);
}

TEST_F(BackendTest, ADelayedRequestWaitsForTheClockAndHoldsUpNoOther) {
    faults.Add({.service = Service::Backend, .name = kFee, .kind = Fault::Kind::Delay, .delay = 3s});
    // The call blocks until the clock moves, so it needs its own thread. The loop below waits
    // until the backend holds the request; advancing earlier would leave the delay counting from a
    // later time.
    auto reply = std::async(std::launch::async, [this] { return Get(kFee); });
    while (backend->DelayedRequestCount() == 0) std::this_thread::yield();

    clock.Advance(2999ms);
    // One millisecond short of the delay, another request is answered, and the balance shows that
    // the fee has not been taken yet.
    EXPECT_EQ(Get("/api/wallet/lives/1").Data()["qo_tokens"], 5000);
    EXPECT_EQ(backend->DelayedRequestCount(), 1);
    clock.Advance(1ms);
    EXPECT_EQ(backend->DelayedRequestCount(), 0);
    EXPECT_EQ(reply.get().Data()["qo_tokens"], 4900);
}

TEST_F(BackendTest, OwnsItsPortUntilItStopsWhateverClientsDo) {
    const BackendSettings samePort{.port = PortOf(url)};
    EXPECT_THROW(Backend(samePort, clock, journal, faults), std::runtime_error);

    const int silentClient = Connect(samePort.port);
    // An hour on the stepped clock never passes here, so only stopping the backend can end this
    // request.
    faults.Add({.service = Service::Backend, .kind = Fault::Kind::Delay, .delay = 1h});
    auto delayed = std::async(std::launch::async, [this] { return Get(kFee); });
    while (backend->DelayedRequestCount() == 0) std::this_thread::yield();

    // emplace destroys the old backend before it builds the new one, which frees the port. The
    // destructor has to finish despite the silent connection and the delayed request, or the test
    // would hang here.
    backend.emplace(samePort, clock, journal, faults);
    EXPECT_EQ(delayed.get().status, 0);
    EXPECT_EQ(Get(kFee).status, 200);
    close(silentClient);
}

TEST_F(BackendTest, AnswersAPostThatAnnouncesNoBody) {
    const int client = Connect(PortOf(url));
    // There is neither a Content-Length nor a Transfer-Encoding, so a server that waited for a
    // body would never answer.
    const std::string request =
        "POST /api/contests/tournament/1/c7/1/1 HTTP/1.1\r\nAuthorization: " + Token(1) + "\r\n\r\n";
    send(client, request.data(), request.size(), 0);
    // The expected status line start is 12 characters long, and MSG_WAITALL keeps a short first
    // segment from ending the read early.
    std::string reply(12, ' ');
    recv(client, reply.data(), reply.size(), MSG_WAITALL);
    EXPECT_EQ(reply, "HTTP/1.1 200");
    close(client);
}

/// A backend that serves only a few clients at once, and gives each of them little time.
class SlowClientTest : public BackendTest {
protected:
    SlowClientTest() : BackendTest({.port = 0, .http = {.requestDeadline = 500ms, .mostConnections = 4}}) {}

    /// A client that has begun a request, and may never end it.
    int Trickler() const {
        const int client = Connect(PortOf(url));
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the test program.
        send(client, "G", 1, MSG_NOSIGNAL);
        return client;
    }

    /// Whether the server closes the connection, long before any time-out of the system's, and sends nothing.
    static bool ClosedWithoutAWord(int client) {
        constexpr int kPatienceMilliseconds = 10'000;
        pollfd watched{.fd = client, .events = POLLIN};
        char byte = 0;
        // recv gives 0 for an orderly close and a negative value for a reset, and both count; a
        // single byte of reply does not. The descriptor is closed afterwards, so a caller must not
        // use it again.
        const bool silent = poll(&watched, 1, kPatienceMilliseconds) == 1 && recv(client, &byte, 1, 0) <= 0;
        close(client);
        return silent;
    }
};

TEST_F(SlowClientTest, ClientsThatNeverEndTheirRequestLockNobodyOut) {
    std::vector<int> tricklers;
    // Ten connections against a limit of four: the requests below are answered only if the
    // tricklers lose their places.
    for (int i = 0; i < 10; ++i) tricklers.push_back(Trickler());
    EXPECT_EQ(Get("/api/chess").status, 200);
    EXPECT_EQ(Get("/api/ludo-fees").status, 200);
    for (const int client : tricklers) EXPECT_TRUE(ClosedWithoutAWord(client));
}

TEST_F(SlowClientTest, ARequestEndsAtItsDeadlineHoweverItTrickles) {
    // Trickler has already sent the G, so the loop goes on with the rest of GET.
    const int client = Trickler();
    // Each byte would have begun the receive time-out again.
    for (const char byte : std::string_view("ET /api/chess HTTP/1.1\r\n")) {
        pollfd watched{.fd = client, .events = POLLIN};
        // The poll paces the loop as well as noticing the close. 24 bytes at 50 ms each take 1.2
        // s, well past the 500 ms deadline, and the blank line that would end the headers never
        // comes.
        if (poll(&watched, 1, 50) != 0) break;
        send(client, &byte, 1, MSG_NOSIGNAL);
    }
    EXPECT_TRUE(ClosedWithoutAWord(client));
    EXPECT_EQ(Get("/api/chess").status, 200);
}

/// The most that the system lets a socket hold unsent, however it grows the buffer.
size_t LargestSendBuffer() {
    std::ifstream limits("/proc/sys/net/ipv4/tcp_wmem");
    size_t least = 0;
    size_t usual = 0;
    // Stands when the file cannot be opened, since extraction from a stream that has already
    // failed leaves its target alone.
    size_t most = 4 * 1024 * 1024;
    limits >> least >> usual >> most;
    return most;
}

TEST_F(SlowClientTest, AReplyEndsAtItsDeadlineHoweverSlowlyItIsRead) {
    // More than the system could take off the server's hands at once, so that only the deadline cuts it.
    const size_t kReplyBytes = std::max<size_t>(16 * 1024 * 1024, 2 * LargestSendBuffer() + 1024 * 1024);
    backend->SetCannedReply("/long", 200, std::string(kReplyBytes, 'x'));
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    const int windowBytes = 16 * 1024;
    // The receive buffer has to be set before connecting, because the handshake settles the window
    // scaling; Connect would be too late for that.
    setsockopt(client, SOL_SOCKET, SO_RCVBUF, &windowBytes, sizeof windowBytes);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(PortOf(url)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string request = "GET /long HTTP/1.1\r\n\r\n";
    send(client, request.data(), request.size(), MSG_NOSIGNAL);

    // A little at a time for twice the deadline, each read making room for one more write; then all at once.
    std::array<char, 64 * 1024> buffer;
    size_t received = 0;
    for (int read = 0; read < 20; ++read) {
        pollfd hangUp{.fd = client, .events = POLLRDHUP};
        if (poll(&hangUp, 1, 50) != 0) break;
        // With nothing to read, MSG_DONTWAIT makes recv return -1, which must not reach the
        // unsigned sum.
        received += std::max<ssize_t>(0, recv(client, buffer.data(), 4096, MSG_DONTWAIT));
    }
    for (ssize_t count = 1; count > 0; received += count)
        count = std::max<ssize_t>(0, recv(client, buffer.data(), buffer.size(), 0));
    close(client);
    // The headers are counted in received too, so falling short of the body's size alone proves
    // that the reply was cut.
    EXPECT_LT(received, kReplyBytes);
    EXPECT_EQ(Get("/api/chess").status, 200);
}

}  // namespace
}  // namespace services

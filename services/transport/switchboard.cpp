#include "services/transport/switchboard.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

namespace services {
namespace {

using std::chrono::milliseconds;
using wire::Message;
using wire::link::GoodbyeReason;
using wire::link::Operation;

constexpr milliseconds kSilenceLimit{wire::link::kSilenceLimitMilliseconds};
constexpr size_t kReadBytes = 16 * 1024;
/// After this many reads the other clients get their turn.
constexpr int kMostReadsInARow = 16;
/// The idle payers looked at in one tick.
constexpr size_t kMostIdlePayersLookedAt = 64;

}  // namespace

/// Whom what some connections send to the others is charged to.
struct Switchboard::Payer {
    Payer(const Clock& clock, const Allowance& allowance)
        : allowance(allowance), credit(static_cast<double>(allowance.burstBytes)), creditTime(clock.Now()) {}

    /// Brings the credit up to the present, and says whether it is whole again.
    bool Refresh(const Clock& clock) {
        const Clock::Duration now = clock.Now();
        const double seconds = std::chrono::duration<double>(now - creditTime).count();
        const auto burst = static_cast<double>(allowance.burstBytes);
        credit = std::min(burst, credit + seconds * static_cast<double>(allowance.bytesPerSecond));
        creditTime = now;
        return credit >= burst;
    }

    /// Takes bytes sent to others from what it may send, and holds it for as long as it is past that.
    void Charge(const Clock& clock, size_t bytes) {
        Refresh(clock);
        credit -= static_cast<double>(bytes);
        if (credit >= 0) return;
        const double perSecond = std::max(1.0, static_cast<double>(allowance.bytesPerSecond));
        heldUntil = std::max(heldUntil, creditTime + std::chrono::duration_cast<Clock::Duration>(
                                                         std::chrono::duration<double>(-credit / perSecond)));
    }

    const Allowance allowance;
    /// Bytes that it may yet send to others at once, as of creditTime.
    double credit;
    Clock::Duration creditTime;
    Clock::Duration heldUntil{};
};

class Switchboard::Line final : public Connection, public std::enable_shared_from_this<Line> {
public:
    /// A request that waits for a Delay fault, or behind one that does.
    struct Waiting {
        Message request;
        Clock::Duration due;
        std::optional<Fault::Kind> fault;
    };

    Line(Switchboard& board, std::unique_ptr<Stream> stream, std::string address)
        : stream(std::move(stream)),
          deadline(board.clock_.Now() + kSilenceLimit),
          address_(std::move(address)),
          board_(board),
          payer_(board.NewPayer(board.limits_.relay)) {}

    void SendFrame(const wire::Bytes& frame) override {
        if (closed) return;
        // What a client's requests send to the others is that client's to answer for, not theirs.
        if (board_.serving_ && board_.serving_ != this) board_.serving_->Charge(frame.size());
        // The others' allowances keep what they can send a client far below this while it is away, so only
        // one that does not read for much longer gets here: it is dropped for its own silence.
        const size_t most = board_.limits_.mostUnsentBytes;
        if (unsent_.size() > most && !Write() && unsent_.size() > most) return Close();
        if (!std::exchange(listedForWriting, true)) board_.writing_.push_back(shared_from_this());
        unsent_.insert(unsent_.end(), frame.begin(), frame.end());
    }

    /// Serves none of its further requests before the clock shows `until`.
    void Hold(Clock::Duration until) { heldUntil = std::max(heldUntil, until); }
    const std::string& Address() const override { return address_; }

    void ChargeTo(const std::string& name) override {
        const std::shared_ptr<Payer> payer = board_.PayerNamed(name, board_.limits_.relay);
        if (payer == payer_) return;
        // What this connection owes already goes with it.
        payer->Refresh(board_.clock_);
        payer_->Refresh(board_.clock_);
        payer->credit = std::min(payer->credit, payer_->credit);
        payer->heldUntil = std::max(payer->heldUntil, payer_->heldUntil);
        if (!payerName_.empty()) board_.idlePayers_.push_back(payerName_);
        payer_ = payer;
        payerName_ = name;
    }

    void AlsoChargeTo(const std::string& name, const Allowance& allowance) override {
        if (name == alsoName_ || closed) return;
        if (!alsoName_.empty()) board_.idlePayers_.push_back(std::exchange(alsoName_, {}));
        also_.reset();
        if (name.empty()) return;
        also_ = board_.PayerNamed(name, allowance);
        alsoName_ = name;
    }

    Clock::Duration PayerHeldUntil(const std::string& name) const override {
        const auto payer = board_.payers_.find(name);
        return payer == board_.payers_.end() ? Clock::Duration{} : payer->second->heldUntil;
    }

    void Charge(size_t bytes) {
        if (payer_) payer_->Charge(board_.clock_, bytes);
        if (also_) also_->Charge(board_.clock_, bytes);
    }

    bool IsHeld() const {
        const Clock::Duration now = board_.clock_.Now();
        return heldUntil > now || (payer_ && payer_->heldUntil > now) || (also_ && also_->heldUntil > now);
    }

    /// Forgets its payers once it is closed, and lists the names, which the payers may outlive, as idle.
    void ReleasePayers() {
        payer_.reset();
        also_.reset();
        for (std::string* name : {&payerName_, &alsoName_}) {
            if (!name->empty()) board_.idlePayers_.push_back(std::move(*name));
        }
    }

    void Dismiss(GoodbyeReason reason) override {
        Send(Message(Operation::Goodbye, static_cast<wire::Byte>(reason)));
        Close();
    }

    /// What was sent before still goes out, as far as it can at once.
    void Close() {
        if (!std::exchange(closed, true)) board_.closed_.push_back(shared_from_this());
    }

    /// True when nothing is left to write.
    bool Write() {
        if (!unsent_.empty()) unsent_.erase(unsent_.begin(), unsent_.begin() + stream->Write(unsent_));
        return unsent_.empty();
    }

    std::unique_ptr<Stream> stream;
    wire::FrameDecoder decoder;
    std::deque<Waiting> waiting;
    std::string player;
    Clock::Duration deadline;
    /// Its place in the switchboard's deadlines_.
    Clock::Duration deadlineChecked{};
    std::uint64_t serial = 0;
    std::list<std::shared_ptr<Line>>::iterator self;
    Clock::Duration heldUntil{};
    int barriers = 0;
    bool listedForWriting = false;
    bool closed = false;

private:
    const std::string address_;
    Switchboard& board_;
    wire::Bytes unsent_;
    std::shared_ptr<Payer> payer_;
    /// Empty while the connection is its own payer.
    std::string payerName_;
    std::shared_ptr<Payer> also_;
    std::string alsoName_;
};

Switchboard::Switchboard(std::unique_ptr<Protocol> protocol, const Clock& clock, Journal& journal,
                         Faults& faults, const TransportLimits& limits)
    : protocol_(std::move(protocol)), clock_(clock), limits_(limits), journal_(journal), faults_(faults) {}

Switchboard::~Switchboard() = default;

std::shared_ptr<Switchboard::Payer> Switchboard::NewPayer(const Allowance& allowance) {
    return std::make_shared<Payer>(clock_, allowance);
}

std::shared_ptr<Switchboard::Payer> Switchboard::PayerNamed(const std::string& name,
                                                            const Allowance& allowance) {
    std::shared_ptr<Payer>& payer = payers_[name];
    if (!payer) payer = NewPayer(allowance);
    return payer;
}

std::weak_ptr<Switchboard::Line> Switchboard::Add(std::unique_ptr<Stream> stream) {
    std::string address = stream->Address();
    if (!address.empty()) {
        int& connections = connectionsOf_[address];
        if (connections >= limits_.mostConnectionsPerAddress) {
            // Told at once, in the little that the system takes without waiting, and forgotten.
            stream->Write(wire::EncodeFrame(
                Message(Operation::Goodbye, static_cast<wire::Byte>(GoodbyeReason::Dismissed))));
            return {};
        }
        ++connections;
    }
    const std::shared_ptr<Line>& line =
        lines_.emplace_back(std::make_shared<Line>(*this, std::move(stream), std::move(address)));
    line->self = std::prev(lines_.end());
    line->serial = ++lastSerial_;
    line->deadlineChecked = line->deadline;
    deadlines_.emplace(std::pair(line->deadline, line->serial), line.get());
    return line;
}

void Switchboard::OnReadable(Line& line) {
    Read(line);
    // A barrier covers what the other clients have sent too, whichever of them the system reported first.
    if (barrierPending_) return CatchUp();
    Finish();
}

void Switchboard::Tick() {
    RunTimers();
    ReadOn();
    if (barrierPending_) return CatchUp();
    Finish();
}

void Switchboard::CatchUp() {
    for (const auto& line : std::vector(lines_.begin(), lines_.end())) Read(*line);
    while (!unreadLines_.empty()) ReadOn();
    RunTimers();
    for (const auto& line : lines_) {
        for (; line->barriers > 0; --line->barriers) line->Send(Message(Operation::BarrierReached));
    }
    barrierPending_ = false;
    Finish();
}

void Switchboard::Cut(const std::string& player) {
    CatchUp();
    for (const auto& line : lines_) {
        if (player.empty() || line->player == player) line->Close();
    }
    Finish();
}

void Switchboard::ReadOn() {
    // Reading one line may close another, which RemoveClosed then takes out of unreadLines_.
    std::vector<std::weak_ptr<Line>> unread;
    for (const auto& [serial, line] : unreadLines_) unread.push_back(line->weak_from_this());
    for (const auto& weak : unread) {
        if (const std::shared_ptr<Line> line = weak.lock(); line && !line->closed) Read(*line);
    }
}

void Switchboard::Read(Line& line) {
    std::array<std::uint8_t, kReadBytes> buffer;
    int taken = 0;
    int reads = 0;
    try {
        // Only so much a turn, so that however much one client sends, the others wait for little of it.
        while (!line.closed && taken < limits_.mostMessagesPerTurn) {
            std::optional<Message> message = line.decoder.Next();
            if (!message) {
                if (reads == kMostReadsInARow) break;
                ++reads;
                const std::optional<size_t> count = line.stream->Read(buffer);
                if (!count) line.Close();
                if (!count || *count == 0) {
                    reads = 0;
                    break;
                }
                line.decoder.Feed({buffer.data(), *count});
                continue;
            }
            ++taken;
            OnMessage(line, std::move(*message));
        }
    } catch (const wire::Error&) {
        line.Dismiss(GoodbyeReason::Malformed);
    }
    const bool more = !line.closed && (taken == limits_.mostMessagesPerTurn || reads == kMostReadsInARow);
    if (more) {
        unreadLines_.emplace(line.serial, &line);
    } else {
        unreadLines_.erase(line.serial);
    }
    RemoveClosed();
}

void Switchboard::OnMessage(Line& line, Message message) {
    if (message.operation >= wire::link::kFirstServiceOperation) return OnRequest(line, std::move(message));

    const Clock::Duration now = clock_.Now();
    switch (static_cast<Operation>(message.operation)) {
        case Operation::Ping: {
            SetDeadline(line, now + kSilenceLimit);
            const std::int64_t serverTime = std::chrono::duration_cast<milliseconds>(now).count();
            return line.Send(Message(Operation::Pong, message.Get<std::int64_t>(0), serverTime));
        }
        case Operation::Away:
            SetDeadline(line, now + milliseconds(std::clamp(message.Get<int>(0), 0,
                                                            wire::link::kLongestAbsenceMilliseconds)));
            return;
        case Operation::Barrier:
            ++line.barriers;
            barrierPending_ = true;
            return;
        default: throw wire::Error("not a client's operation");
    }
}

void Switchboard::OnRequest(Line& line, Message request) {
    const RequestSummary summary = protocol_->Summarise(line, request);
    line.player = summary.player;
    if (journal_.IsRecording()) {
        journal_.Record(protocol_->Kind(), summary.player, summary.name,
                        nlohmann::json::parse(wire::ToJson(summary.data)));
    }

    Line::Waiting entry{std::move(request), clock_.Now(), std::nullopt};
    if (const std::optional<Fault> fault = faults_.Take(protocol_->Kind(), summary.player, summary.name)) {
        entry.fault = fault->kind;
        if (fault->kind == Fault::Kind::Delay) entry.due += fault->delay;
    }
    line.waiting.push_back(std::move(entry));
    // A held client that keeps sending only piles up memory, and is most likely flooding.
    if (line.IsHeld() && line.waiting.size() > limits_.mostHeldRequests)
        return line.Dismiss(GoodbyeReason::Dismissed);
    ServeDue(line);
    if (!line.closed && !line.waiting.empty()) waitingLines_.emplace(line.serial, &line);
}

void Switchboard::ServeDue(Line& line) {
    while (!line.closed && !line.IsHeld() && !line.waiting.empty() &&
           line.waiting.front().due <= clock_.Now() && !IsDeferred(line)) {
        const Line::Waiting entry = std::move(line.waiting.front());
        line.waiting.pop_front();
        // A closed line takes no reply, and the protocol hears of the closing only afterwards.
        if (entry.fault == Fault::Kind::Cut || entry.fault == Fault::Kind::CutReply) line.Close();
        serving_ = &line;
        try {
            if (entry.fault == Fault::Kind::Fail) {
                protocol_->Refuse(line, entry.request);
            } else if (entry.fault != Fault::Kind::Cut) {
                protocol_->Serve(line, entry.request);
            }
        } catch (const wire::Error&) {
            line.Dismiss(GoodbyeReason::Malformed);
        }
        serving_ = nullptr;
        RemoveClosed();
    }
}

bool Switchboard::IsDeferred(Line& line) {
    try {
        const Clock::Duration notBefore = protocol_->NotBefore(line, line.waiting.front().request);
        if (notBefore <= clock_.Now()) return false;
        line.Hold(notBefore);
        return true;
    } catch (const wire::Error&) {
        return false;  // Serving it will find the same fault.
    }
}

void Switchboard::RunTimers() {
    const Clock::Duration now = clock_.Now();
    // Serving one line may close another, which RemoveClosed then takes out of waitingLines_.
    std::vector<std::shared_ptr<Line>> waiting;
    for (const auto& [serial, line] : waitingLines_) waiting.push_back(line->shared_from_this());
    for (const auto& line : waiting) {
        ServeDue(*line);
        if (line->waiting.empty()) waitingLines_.erase(line->serial);
    }
    // A line's deadline only moves later between its checks, or SetDeadline moves its place.
    while (!deadlines_.empty() && now > deadlines_.begin()->first.first) {
        Line& line = *deadlines_.begin()->second;
        deadlines_.erase(deadlines_.begin());
        if (now > line.deadline) {
            line.Dismiss(GoodbyeReason::TimedOut);
        } else {
            line.deadlineChecked = line.deadline;
            deadlines_.emplace(std::pair(line.deadline, line.serial), &line);
        }
    }
    RemoveClosed();
    protocol_->OnTick();
    RemoveClosed();
    ForgetIdlePayers();
}

void Switchboard::ForgetIdlePayers() {
    // A few at each tick, so that a tick costs little however many have gone.
    for (size_t looked = 0, most = std::min(idlePayers_.size(), kMostIdlePayersLookedAt); looked < most;
         ++looked) {
        std::string name = std::move(idlePayers_.front());
        idlePayers_.pop_front();
        // One that someone uses again is listed again when they are gone.
        const auto payer = payers_.find(name);
        if (payer == payers_.end() || payer->second.use_count() > 1) continue;
        if (payer->second->Refresh(clock_)) {
            payers_.erase(payer);
        } else {
            idlePayers_.push_back(std::move(name));
        }
    }
}

void Switchboard::SetDeadline(Line& line, Clock::Duration deadline) {
    line.deadline = deadline;
    if (line.closed || deadline >= line.deadlineChecked) return;
    deadlines_.erase({line.deadlineChecked, line.serial});
    line.deadlineChecked = deadline;
    deadlines_.emplace(std::pair(deadline, line.serial), &line);
}

void Switchboard::RemoveClosed() {
    while (!closed_.empty()) {
        const std::shared_ptr<Line> line = std::move(closed_.front());
        closed_.pop_front();
        // What its leaving makes the others hear is charged to it, as its requests would be.
        Line* const serving = std::exchange(serving_, line.get());
        protocol_->OnClosed(*line);
        serving_ = serving;
        waitingLines_.erase(line->serial);
        unreadLines_.erase(line->serial);
        deadlines_.erase({line->deadlineChecked, line->serial});
        lines_.erase(line->self);
        line->ReleasePayers();
        if (!line->Address().empty()) {
            const auto connections = connectionsOf_.find(line->Address());
            if (--connections->second == 0) connectionsOf_.erase(connections);
        }
        // Kept until Finish, because callers up the stack still hold it.
        if (!std::exchange(line->listedForWriting, true)) writing_.push_back(line);
    }
}

void Switchboard::Finish() {
    RemoveClosed();
    std::erase_if(writing_, [](const std::shared_ptr<Line>& line) {
        const bool done = line->Write() || line->closed;
        line->listedForWriting = !done;
        return done;
    });
}

}  // namespace services

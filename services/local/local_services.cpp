#include "services/local/local_services.h"

#include <stdexcept>

#include "services/arena/arena_service.h"
#include "services/backend/backend.h"
#include "services/rooms/room_service.h"
#include "services/transport/socket_server.h"
#include "wire/arena_protocol.h"

namespace services {
namespace {

Clock::Duration Rounded(double seconds) {
    return std::chrono::round<Clock::Duration>(std::chrono::duration<double>(seconds));
}

bool IsLocalAccount(std::string_view token, std::string_view userId) {
    const std::optional<LocalAccount> account = LocalAccountByToken(token);
    return account && (userId == account->id || userId == AccountGuid(account->number));
}

}  // namespace

LocalServices::LocalServices(LocalServicesSettings settings)
    : settings_(std::move(settings)),
      clock_(settings_.clock, settings_.startUtc),
      journal_(settings_.journalFile, settings_.keepJournalInMemory) {
    settings_.backend.address = settings_.address;
    if (!settings_.arena.acceptsLogin) settings_.arena.acceptsLogin = IsLocalAccount;
    // The room service comes last because AnswerAt asks it: whoever finds it finds all three.
    for (const Service service : {Service::Backend, Service::Arena, Service::Rooms}) Start(service);
}

LocalServices::~LocalServices() {
    // A client's last words belong in the journal.
    CatchUp();
}

bool LocalServices::AnswerAt(const std::string& address) {
    return SocketServer::Answers(address, wire::rooms::kPort);
}

void LocalServices::Advance(double seconds) {
    CatchUp();
    clock_.Advance(Rounded(advancedSeconds_ + seconds) - Rounded(advancedSeconds_));
    advancedSeconds_ += seconds;
    CatchUp();
}

Journal& LocalServices::GetJournal() {
    CatchUp();
    return journal_;
}

Backend& LocalServices::GetBackend() {
    if (!backend_) throw std::logic_error("The backend is stopped");
    return *backend_;
}

int LocalServices::DelayedRequestCount() const {
    return backend_ ? backend_->DelayedRequestCount() : 0;
}

void LocalServices::AddFault(Fault fault) {
    CatchUp();
    faults_.Add(std::move(fault));
}

void LocalServices::ClearFaults() {
    CatchUp();
    faults_.Clear();
}

void LocalServices::CutConnection(Service service, const std::string& player) {
    if (service == Service::Backend)
        throw std::logic_error("The backend keeps no connection; order a fault instead");
    if (const auto& server = service == Service::Rooms ? rooms_ : arena_) server->Cut(player);
}

void LocalServices::Stop(Service service) {
    CatchUp();
    switch (service) {
        case Service::Rooms: return rooms_.reset();
        case Service::Arena: return arena_.reset();
        case Service::Backend: return backend_.reset();
    }
}

void LocalServices::Start(Service service) {
    const auto serve = [&](std::unique_ptr<Protocol> protocol, int port) {
        return std::make_unique<SocketServer>(std::move(protocol), settings_.address, port, clock_, journal_,
                                              faults_, settings_.transport);
    };
    if (service == Service::Rooms && !rooms_) {
        rooms_ = serve(std::make_unique<RoomService>(clock_, settings_.rooms), wire::rooms::kPort);
    } else if (service == Service::Arena && !arena_) {
        arena_ = serve(std::make_unique<ArenaService>(settings_.arena, clock_), wire::arena::kPort);
    } else if (service == Service::Backend && !backend_) {
        backend_ = std::make_unique<Backend>(settings_.backend, clock_, journal_, faults_);
    }
}

void LocalServices::CatchUp() {
    if (rooms_) rooms_->CatchUp();
    if (arena_) arena_->CatchUp();
}

}  // namespace services

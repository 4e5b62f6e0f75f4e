/*
 * Runs one game room through lobby, play and result. Join fills the lobby, which starts when it is
 * full or when its time ends. During play, Serve takes scores and finishes from present clients
 * and sends everyone the new leaderboard; once no player is still playing, EndIfAllDone fixes the
 * result and sends it. Tick drives the lobby's countdown and the wait for dropped players. After
 * the lobby a seat outlives its connection, so Rejoin can put a returning player back.
 */
#include "services/arena/battle.h"

#include <algorithm>

#include "services/arena/parameters.h"

namespace services {
namespace {

using wire::Message;
using wire::Table;
using wire::arena::Notice;
using State = Contestant::State;

Message LobbyTimer(int secondsLeft) {
    return SuccessReply("LOBBY_TIMER", {{"TIME_LEFT", secondsLeft}});
}

// Both values are read before either is stored, so a missing one throws and leaves the contestant
// unchanged.
void SetScore(Contestant& contestant, const Table& parameters, std::string_view scoreKey) {
    const int score = wire::Require<int>(parameters, scoreKey);
    contestant.elapsedMilliseconds = wire::Require<std::int64_t>(parameters, "ELAPSED_TIME");
    contestant.score = score;
}

}  // namespace

// LobbySecondsLeft reads clock_ and deadline_, so both must stay declared before announcedSeconds_
// in the class.
Battle::Battle(std::string name, Search search, const ArenaSettings& settings, const Clock& clock)
    : name_(std::move(name)),
      search_(std::move(search)),
      settings_(settings),
      clock_(clock),
      deadline_(clock.Now() + settings.lobbyTime),
      announcedSeconds_(LobbySecondsLeft()) {}

// A lobby without seats is only waiting to be removed, and one whose time is up is about to start
// or end in Tick, so neither takes new players.
bool Battle::IsLobbyFor(const Search& search) const {
    return phase_ == Phase::Lobby && !seats_.empty() && LobbySecondsLeft() > 0 && search_.Suits(search);
}

bool Battle::IsPresent(const Connection& client) const {
    return std::ranges::count(seats_, &client, &Seat::client) > 0;
}

void Battle::Join(Connection& client, const Profile& profile, const std::string& command) {
    // Sent before the seat is added, so the newcomer is not told of its own arrival.
    Broadcast(Message(Notice::UserEntered, profile.id, name_));
    seats_.push_back({.contestant = {.profile = profile}, .client = &client});
    client.Send(Message(Notice::RoomJoined, name_));
    client.Send(SuccessReply(command, {{"ROOM_NAME", name_}}));
    AnnouncePlayers();
    // The player who takes the last seat gets the start of the game instead of a timer. With 2
    // seats, the first player sees the countdown and the second starts the game.
    if (std::ssize(seats_) == search_.contest.seats) return Start(false);
    if (announcedSeconds_ > 0) client.Send(LobbyTimer(announcedSeconds_));
}

bool Battle::Rejoin(Connection& client, const std::string& userId) {
    Seat* seat = FindSeat(userId);
    if (!seat || seat->contestant.isBot || !seat->mayReturn) return false;
    // A seat that still has a connection was never announced as left, so taking it over is not
    // announced either.
    if (!seat->client) Broadcast(Message(Notice::UserEntered, userId, name_));
    seat->client = &client;
    seat->awaitedUntil.reset();

    client.Send(Message(Notice::RoomJoined, name_));
    if (phase_ == Phase::Over) SendResult(client);
    if (phase_ == Phase::Playing) {
        // The wait may have run out while others played on. The player then goes on playing, but
        // one who has finished stays finished.
        if (seat->contestant.state == State::Gone) seat->contestant.state = State::Playing;
        client.Send(Leaderboard("UPDATE_SCORE"));
    }
    return true;
}

void Battle::Remove(const Connection& client, bool mayReturn) {
    if (!IsPresent(client)) return;
    Seat& seat = SeatOf(client);
    // Cleared before the broadcast, so the leaver is not sent its own departure.
    seat.client = nullptr;
    seat.mayReturn = mayReturn;
    Broadcast(Message(Notice::UserLeft, seat.contestant.profile.id, name_));

    if (phase_ == Phase::Lobby) {
        // In the lobby the seat goes whatever `mayReturn` says. `seat` must not be used after this
        // line, as the erasure may leave it dangling.
        std::erase_if(seats_, [](const Seat& each) { return !each.client; });
        AnnouncePlayers();
    } else if (phase_ == Phase::Playing && seat.contestant.state == State::Playing) {
        // For a player who walked away the wait is 0 s, so the Tick below marks the seat as gone
        // at once and may end the game. A dropped player gets rejoinTime, 30 s by default.
        seat.awaitedUntil = clock_.Now() + (mayReturn ? settings_.rejoinTime : std::chrono::seconds(0));
        Tick();
    }
}

// The client must be present, since SeatOf does not check. Bots have no connection, so a player's
// client reports their scores.
void Battle::Serve(Connection& client, const std::string& command, const Table& parameters) {
    if (phase_ == Phase::Lobby) throw wire::Error("The game has not started");
    Contestant& player = SeatOf(client).contestant;
    // Scores are still on their way when a game ends. They are late, not wrong, and change nothing.
    const bool tooLate = phase_ == Phase::Over || player.state != State::Playing;

    if (command == "UPDATE_SCORE") {
        if (tooLate) return;
        SetScore(player, parameters, "SCORE");
    } else if (command == "UPDATE_BOT_SCORE") {
        if (tooLate) return;
        Seat* bot = FindSeat(RequireText(parameters, "BOT_ID"));
        if (!bot || !bot->contestant.isBot) throw wire::Error("The game has no such bot");
        SetScore(bot->contestant, parameters, "BOT_SCORE");
    } else if (command == "GAME_FINISHED") {
        if (tooLate) return;
        FinishPlayer(player, parameters);
    } else if (command == "GENERATE_BOT_DATA") {
        // The new seat may move the vector's storage, so `player` must not be used after this.
        AddBot(parameters);
        return client.Send(SuccessReply(command));
    } else {
        throw wire::Error("The room knows no such command");
    }
    Broadcast(Leaderboard("UPDATE_SCORE"));
    EndIfAllDone();
}

void Battle::Tick() {
    if (phase_ == Phase::Lobby) return TickLobby();
    if (phase_ != Phase::Playing) return;
    // A dropped player counts as still playing until the wait is over, which holds the game open
    // for a return.
    for (Seat& seat : seats_) {
        if (!seat.awaitedUntil || clock_.Now() < *seat.awaitedUntil) continue;
        seat.awaitedUntil.reset();
        seat.contestant.state = State::Gone;
    }
    EndIfAllDone();
}

// Seats are not removed once play has begun, so a running game is kept even while all its players
// are disconnected.
bool Battle::HasExpired() const {
    return seats_.empty() || (phase_ == Phase::Over && clock_.Now() >= deadline_);
}

Battle::Seat& Battle::SeatOf(const Connection& client) {
    return *std::ranges::find(seats_, &client, &Seat::client);
}

// Also finds bots and absent players. The pointer holds only until seats_ next changes in size.
Battle::Seat* Battle::FindSeat(const std::string& id) {
    const auto seat =
        std::ranges::find_if(seats_, [&id](const Seat& each) { return each.contestant.profile.id == id; });
    return seat == seats_.end() ? nullptr : &*seat;
}

std::vector<Contestant> Battle::Contestants() const {
    std::vector<Contestant> contestants;
    for (const Seat& seat : seats_) contestants.push_back(seat.contestant);
    return contestants;
}

int Battle::LobbySecondsLeft() const {
    // Rounded up, so the count reaches 0 only at the deadline: 9.2 s left gives 10, and 0.1 s
    // gives 1.
    return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(deadline_ - clock_.Now()).count());
}

void Battle::TickLobby() {
    const int secondsLeft = LobbySecondsLeft();
    if (secondsLeft > 0) {
        // Ticks may come more often than once a second. The timer goes out only when the number
        // changes, as from 10 to 9.
        if (std::exchange(announcedSeconds_, secondsLeft) != secondsLeft) Broadcast(LobbyTimer(secondsLeft));
    } else if (seats_.size() > 1) {
        // Without a timer of 0, which clients take as the cue to search again.
        Start(false);
    } else {
        EndLobbyAlone();
    }
}

void Battle::EndLobbyAlone() {
    Broadcast(LobbyTimer(0));
    if (search_.whenAlone == Search::WhenAlone::FaceBot) return Start(true);
    if (search_.whenAlone == Search::WhenAlone::NoMatch) Broadcast(SuccessReply("NO_MATCH_FOUND"));
    // Without seats HasExpired is true, so the owner can drop the room.
    seats_.clear();
}

void Battle::Start(bool withBot) {
    phase_ = Phase::Playing;
    botAllowed_ = withBot;
    startUtcMilliseconds_ = UtcMilliseconds(clock_);
    Broadcast(SuccessReply("START_GAME", {{"IS_BOT_REQUIRED", withBot}}));
}

void Battle::AddBot(const Table& parameters) {
    const Profile profile = Profile::FromParameters(parameters, "BOT_ID", UtcMilliseconds(clock_));
    // One bot at most, only in a game started for a lone player, and under an id that no seat has.
    // Ill-formed parameters throw earlier and do not use up the permission.
    if (!botAllowed_ || phase_ != Phase::Playing || FindSeat(profile.id))
        throw wire::Error("The game has no seat for this bot");
    botAllowed_ = false;
    seats_.push_back({.contestant = {.profile = profile, .isBot = true}});
}

// Both parameters are checked before anything is stored. The elapsed time stays as the last
// UPDATE_SCORE gave it.
void Battle::FinishPlayer(Contestant& player, const Table& parameters) {
    const int score = wire::Require<int>(parameters, "SCORE");
    player.endReason =
        CheckLength(wire::Require<std::string>(parameters, "GAME_END_REASON"), "GAME_END_REASON");
    player.score = score;
    player.state = State::Finished;
    player.endUtcMilliseconds = UtcMilliseconds(clock_);
}

// Bots are not waited for. Callers come here only while the game is being played, so the result is
// fixed once.
void Battle::EndIfAllDone() {
    const auto stillPlays = [](const Seat& seat) {
        return !seat.contestant.isBot && seat.contestant.state == State::Playing;
    };
    if (std::ranges::any_of(seats_, stillPlays)) return;

    // Must precede SendResult, because Leaderboard names winners only in this phase.
    phase_ = Phase::Over;
    deadline_ = clock_.Now() + settings_.resultTime;
    for (Seat& seat : seats_) {
        if (seat.contestant.isBot) seat.contestant.state = State::Finished;
    }
    for (const Seat& seat : seats_) {
        if (seat.client) SendResult(*seat.client);
    }
}

void Battle::SendResult(Connection& client) const {
    client.Send(SuccessReply("GAME_FINISHED"));
    client.Send(Leaderboard("GAME_RESULT"));
}

Message Battle::Leaderboard(const std::string& command) const {
    return SuccessReply(command, {{"LEADERBOARD", LeaderboardJson(name_, startUtcMilliseconds_, Contestants(),
                                                                  phase_ == Phase::Over)}});
}

void Battle::AnnouncePlayers() const {
    Broadcast(SuccessReply("PLAYER_COUNT_CHANGE", {{"PLAYERS_LIST", PlayerListJson(Contestants())}}));
}

void Battle::Broadcast(const Message& message) const {
    // Encoded once, and the same frame goes to each connected seat.
    const wire::Bytes frame = wire::EncodeFrame(message);
    for (const Seat& seat : seats_) {
        if (seat.client) seat.client->SendFrame(frame);
    }
}

}  // namespace services

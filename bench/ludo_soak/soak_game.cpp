/*
 * Plays one seeded game between host processes and local services, all stepped frame by frame, and
 * gathers counts and problems. Play seats the players, mostly deals an endgame, then starts
 * mishaps on idle peers second by second until the game is over, falls silent or lasts too long.
 * The peers step only in RunSecond, which also hands the services' journal to Note. What Note
 * keeps there decides when play ends, which player is killed and what Judge finds in the accounts.
 */
#include "bench/ludo_soak/soak_game.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "bench/ludo_soak/dealer.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/files.h"
#include "ludo/gameplay/rules/records.h"
#include "tests/ludo/table/table_test.h"

namespace soak {
namespace {

using qo::ludo::testing_support::SetUpScript;
using qo::ludo::testing_support::ShownTable;
using support::Peer;

constexpr int kFramesPerSecond = 60;
/// A whole game costs ten times as much as an endgame, and holds no more endings.
constexpr int kWholeGameEvery = 20;
constexpr int kLongestGameSeconds = 3 * 3600;
/// With no turn for this long, nobody is playing any more.
constexpr int kSilenceSeconds = 180;
/// For a player whose last mishap is over to rejoin and see the end.
constexpr int kCalmSeconds = 12;
// The gap takes a number of seconds to play for.
constexpr char kPlay[] = "respond {} \"Dice|Pawn|Button-Retry\"\n";

/// What the services' journal says about one player.
struct Account {
    // Judge wants exactly one for each player.
    int charges = 0;
    // Whole entry names, since Judge reads the place that was paid for from their last path
    // segment.
    std::vector<std::string> payouts;
};

class Game {
public:
    // The address comes from the process and the seed, so that games side by side do not meet.
    // Seed 300 gives 1 and 44 as its last two parts, as 300 >> 8 is 1 and 300 & 255 is 44; these
    // repeat after 65,536 seeds.
    explicit Game(std::uint64_t seed)
        : seed_(seed),
          chance_(seed),
          services_({.address = fmt::format("127.{}.{}.{}", 130 + getpid() % 60, seed >> 8 & 255, seed & 255),
                     .clock = services::Clock::Mode::Stepped,
                     .keepJournalInMemory = true}) {}

    Outcome Play() {
        services_.Stop(services::Service::Arena);
        Gather();
        const bool isWhole = seed_ % kWholeGameEvery == 0;
        isWhole ? void(++outcome_.counts["whole_games"]) : SkipToEndgame();
        // About two games in five lose their master, at a second counted from the end of the
        // setup. The loop below moves the time by exactly one second a round, so it cannot step
        // over this moment, and -1 never comes.
        const int killAt = chance_.Chance(0.4f) ? seconds_ + chance_.Range(3, isWhole ? 900 : 120) : -1;
        while (!isOver_ && seconds_ < kLongestGameSeconds && seconds_ - lastTurnAt_ < kSilenceSeconds) {
            for (size_t index = 0; index < peers_.size(); ++index) KeepBusy(index);
            if (seconds_ == killAt) KillMaster();
            RunSecond();
        }
        // Rounded down, and taken before FinalViews lets more time pass: 150 seconds count as 2
        // minutes.
        outcome_.counts["game_minutes"] = seconds_ / 60;
        Judge(FinalViews());
        // Both FinalViews and Judge can add problems, so this has to come after them.
        if (!outcome_.problems.empty()) KeepReports();
        return outcome_;
    }

private:
    void Gather() {
        const int players = chance_.Range(2, 5);
        const std::string mode = chance_.Chance(0.5f) ? "Sling" : "Normal";
        // Three meet either in a private room, or at a table of four with a computer player.
        const bool isPrivate = players == 3 && chance_.Chance(0.5f);
        std::string code;
        for (int player = 1; player <= players; ++player) {
            constexpr std::array kColors{"Red", "Green", "Yellow", "Blue"};
            // Picked without regard to the others, so two players may ask for the same color.
            const std::string color = chance_.Pick(kColors);
            Peer& peer = AddPeer(player);
            if (!isPrivate) {
                Run(peer,
                    SetUpScript("Button-PlayOnline", {players == 2 ? "2Players" : "4Players", mode, color}));
            } else if (player == 1) {
                Run(peer, SetUpScript("Button-PlayWithFriends", {mode, color}) + "wait 1\ndump");
                // The dump is the last output. Player 1 comes first in the loop, so the code is
                // known before anyone has to type it.
                code = ShownTable(peer.Output().back()).objects["RoomCode"];
            } else {
                std::string script = SetUpScript("Button-PlayWithFriends", {"Join", color});
                // The code has to be typed before the script's last tap, so its lines go in just
                // ahead of that.
                script.insert(script.rfind("tap"),
                              fmt::format("tap \"Input-RoomCode\"\ntype \"{}\"\n", code));
                Run(peer, script + "wait 1");
            }
        }
        // Only a private room is started by a tap, from the player who made it, once the others
        // have run their joining scripts.
        if (isPrivate) Run(*peers_.front(), "tap \"Button-Start\"");
        for (const auto& peer : peers_) Run(*peer, "until \"Dice 1\"");
    }

    // The players go off the network first, so that the dealer can take player 1's seat and nobody
    // plays on while the board changes. Their return is only queued, not run, so they come back
    // together when Play's loop moves the time on.
    void SkipToEndgame() {
        for (const auto& peer : peers_) Run(*peer, "network off");
        const std::string identity = engine::Files::Read(folder_.Path() / "player1" / "device-id").value();
        // Note has learned the room's name from the journal while the players gathered.
        DealEndgame(services_.Address(), identity, room_, chance_);
        for (const auto& peer : peers_) peer->Queue("network on\n" + fmt::format(kPlay, 2));
    }

    // The reference stays good as peers_ grows, since the vector holds pointers. Players have
    // numbers below 10, so each gets its own seed: player 2 of game 7 gets 72.
    Peer& AddPeer(int player) {
        std::vector<std::string> arguments{"ludo",
                                           "--player",
                                           std::to_string(player),
                                           "--data",
                                           folder_.Path(),
                                           "--services",
                                           services_.Address(),
                                           "--seed",
                                           std::to_string(seed_ * 10 + player)};
        return *peers_.emplace_back(
            std::make_unique<Peer>(arguments, folder_.Path() / fmt::format("peer{}", player)));
    }

    /// A stretch of play, and then perhaps a mishap.
    void KeepBusy(size_t index) {
        Peer& peer = *peers_[index];
        // A peer with script left to run keeps at it, and a killed one gets no more.
        if (!peer.IsRunning() || !peer.IsIdle()) return;
        std::string script;
        const float draw = chance_.Value();
        // Now and then for longer than a seat is kept.
        const float seconds =
            chance_.Chance(0.01f) ? 70 : chance_.Range(0.2f, chance_.Chance(0.2f) ? 25.0f : 5.0f);
        // One draw picks the mishap: below 0.3 a new latency, below 0.42 an absence, below 0.5 a
        // cut from the player's side, below 0.54 a cut from the service's side, and otherwise
        // none. A draw of 0.45 thus takes the network away for the seconds drawn above.
        if (draw < 0.3f) {
            script = fmt::format("latency {}\n",
                                 chance_.Chance(0.5f) ? chance_.Range(0, 600) : chance_.Range(0, 80));
            ++outcome_.counts["latency_changes"];
        } else if (draw < 0.42f) {
            script = fmt::format("away {:.2f}\n", seconds);
            ++outcome_.counts["absences"];
        } else if (draw < 0.5f) {
            script = fmt::format("network off\nwait {:.2f}\nnetwork on\n", seconds);
            ++outcome_.counts["cuts"];
        } else if (draw < 0.54f) {
            // This strikes at once, while the other mishaps wait for the peer to run its script.
            // The service knows the player by number, which is one more than the index.
            services_.CutConnection(services::Service::Rooms, std::to_string(index + 1));
            ++outcome_.counts["cuts"];
        }
        peer.Queue(script + fmt::format(kPlay, chance_.Range(2.0f, 25.0f)));
    }

    // Player "3" is peers_[2]. The killed peer stays in the vector, so that the indices still
    // match the player numbers.
    void KillMaster() {
        peers_.at(static_cast<size_t>(std::stoi(master_) - 1))->Kill();
        ++outcome_.counts["killed_masters"];
    }

    // Moves the whole game on, not just this peer, in whole seconds until its script is done or
    // its process has ended.
    void Run(Peer& peer, const std::string& script) {
        peer.Queue(script);
        while (peer.IsRunning() && !peer.IsIdle()) RunSecond();
    }

    void RunSecond() {
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            for (const auto& peer : peers_) peer->Step();
            services_.Advance(engine::Time::kFrameSeconds);
        }
        // Counted before the entries are noted, so that a turn within this second leaves a silence
        // of zero.
        ++seconds_;
        services::Journal& journal = services_.GetJournal();
        // Copied before the clearing. Without the clearing, the next second would note the same
        // charges and payouts again.
        const std::vector<services::JournalEntry> entries = journal.Entries();
        journal.Clear();
        for (const services::JournalEntry& entry : entries) Note(entry);
    }

    void Note(const services::JournalEntry& entry) {
        static const std::string kGameOver =
            fmt::format("\"g_state\":{}", static_cast<int>(qo::ludo::gameplay::GameState::GameComplete));
        if (entry.name == "create" || entry.name == "joinOrCreate") room_ = entry.Data().at("room");
        // Such an entry counts as a turn: its player is held to be the master, and the silence is
        // measured from here.
        if (entry.name == "14") {
            master_ = entry.player;
            lastTurnAt_ = seconds_;
        }
        if (entry.name == "roomProperties" && entry.data.find(kGameOver) != std::string::npos) isOver_ = true;
        if (entry.name.find("deduct-coins") != std::string::npos) ++accounts_[entry.player].charges;
        if (entry.name.find("add-coins") != std::string::npos)
            accounts_[entry.player].payouts.push_back(entry.name);
    }

    /// By player number, of those who were neither killed nor dropped.
    std::map<std::string, ShownTable> FinalViews() {
        // Queued for all the players before any of them is waited for, so that they spend the calm
        // seconds together.
        for (const auto& peer : peers_)
            peer->Queue("latency 0\n" + fmt::format(kPlay, kCalmSeconds) + "dump");
        std::map<std::string, ShownTable> views;
        for (size_t index = 0; index < peers_.size(); ++index) {
            Peer& peer = *peers_[index];
            // The empty script adds nothing; this only waits for what was queued above.
            Run(peer, "");
            if (peer.HasFailed()) Problem("player {} failed", index + 1);
            const std::string report = peer.Report();
            if (report.find("has stalled") != std::string::npos) Problem("a turn stalled");
            outcome_.counts["players_put_right"] += report.find("Pawn put right") != std::string::npos;
            // The report of a player whose process has ended is still searched above, but there is
            // no final view to take from it.
            if (!peer.IsRunning()) continue;
            const ShownTable view(peer.Output().back());
            // A player whose seat was given up, or whose rejoin came too late and who is back at the menu.
            if (view.objects.contains("Left 1") || !view.objects.contains("Table")) {
                ++outcome_.counts["dropped_players"];
            } else {
                views.emplace(std::to_string(index + 1), view);
            }
        }
        return views;
    }

    void Judge(const std::map<std::string, ShownTable>& views) {
        // True also when there are no views, so a game that everyone was dropped from is no
        // problem and counts as "left_by_all".
        const bool hasEnded =
            std::ranges::none_of(views, [](const auto& entry) { return entry.second.ranking.empty(); });
        if (!hasEnded) Problem("the game did not end for everyone");
        if (hasEnded) ++outcome_.counts[views.empty() ? "left_by_all" : "ended"];
        outcome_.counts["survivors"] = static_cast<int>(views.size());

        for (const auto& [player, view] : views) {
            // The lowest player number left is the measure for the others. If that one's board is
            // the odd one out, the others are the ones reported.
            const ShownTable& first = views.begin()->second;
            if (view.pawns != first.pawns) Problem("player {} has another board", player);
            if (view.ranking != first.ranking) Problem("player {} has another ranking", player);
            const bool hasWon = !view.ranking.empty() && view.ranking.front() == view.objects.at("Name 1");
            // Only counted, and not a problem that makes the game faulty.
            if (hasWon && accounts_[player].payouts.empty()) ++outcome_.counts["winners_unpaid"];
        }

        std::set<std::string> paidRanks;
        for (size_t index = 1; index <= peers_.size(); ++index) {
            // Covers killed and dropped players too. A player without entries gets an empty
            // account here, and so is reported as charged 0 times.
            const Account& account = accounts_[std::to_string(index)];
            outcome_.counts["charges"] += account.charges;
            outcome_.counts["payouts"] += static_cast<int>(account.payouts.size());
            if (account.charges != 1) Problem("player {} was charged {} times", index, account.charges);
            if (account.payouts.size() > 1) Problem("player {} claimed more than once", index);
            for (const std::string& path : account.payouts) {
                // A path that ends in "/2" leaves "/2" in the set, and a second one, from
                // whichever player, fails to insert.
                if (!paidRanks.insert(path.substr(path.rfind('/'))).second)
                    Problem("one place was paid twice");
            }
        }
        outcome_.counts["players"] = static_cast<int>(peers_.size());
    }

    template <class... Args>
    void Problem(fmt::format_string<Args...> format, Args&&... args) {
        outcome_.problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // Called only when there is a problem already, since it adds one itself. What an earlier run
    // of the same seed left is removed first, so that the logs do not mix.
    void KeepReports() {
        const auto kept = std::filesystem::temp_directory_path() / fmt::format("ludo-soak-{}", seed_);
        std::filesystem::remove_all(kept);
        std::filesystem::copy(folder_.Path(), kept, std::filesystem::copy_options::recursive);
        Problem("the players' logs are in {}", kept.string());
    }

    const std::uint64_t seed_;
    engine::RandomSource chance_;
    // The folder and the services stand before the peers, and so outlive them: members are
    // destroyed in reverse order, and the processes use both.
    support::TempFolder folder_;
    services::LocalServices services_;
    std::vector<std::unique_ptr<Peer>> peers_;

    Outcome outcome_;
    std::map<std::string, Account> accounts_;
    std::string room_;
    // A player number as text. Player 1 is assumed until a turn names another.
    std::string master_ = "1";
    int seconds_ = 0;
    int lastTurnAt_ = 0;
    bool isOver_ = false;
};

}  // namespace

// An exception ends this game but not the run: it becomes the only problem, and the counts
// gathered so far are lost.
Outcome PlayGame(std::uint64_t seed) {
    try {
        return Game(seed).Play();
    } catch (const std::exception& error) {
        return {.problems = {error.what()}};
    }
}

}  // namespace soak

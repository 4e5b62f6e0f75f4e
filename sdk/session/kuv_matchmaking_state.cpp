/*
 * Takes a session from the lobby to the start of its game. Entering the state opens the lobby, at
 * once or after its scene has loaded, and sends the first search. From then on the arena manager's
 * events drive it: a match gives the room name, joined profiles become remote players, and the
 * lobby timer may search again or give up. The start event may add bots and then starts the game
 * by one of several paths. Init must run before OnEnter, because the search uses the arena manager
 * found there.
 */
#include "sdk/session/kuv_matchmaking_state.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "sdk/host/kuv_constants.h"
#include "sdk/server/arena_manager.h"
#include "sdk/session/web_call.h"
#include "sdk/ui/kuv_matchmaking_ui.h"

namespace KUVSDK {
namespace {

using namespace KUVConstants;
namespace Scene = engine::Scene;

constexpr float kStartDelaySeconds = 4;

bool IsOneOf(std::string_view contestType, std::initializer_list<std::string_view> kinds) {
    return std::ranges::count(kinds, contestType) > 0;
}

}  // namespace

void KUVMatchmakingState::Init() {
    arenaManager = Scene::Find<ArenaManager>();
    arenaManager->OnOpponendJoined.Listen(*this, &KUVMatchmakingState::OnOpponendJoined);
    arenaManager->StartGame.Listen(*this, &KUVMatchmakingState::OnGameStarted);
    arenaManager->OnMatchFound.Listen(*this, &KUVMatchmakingState::OnMatchFound);
    arenaManager->OnLobbyTimerChanged.Listen(*this, &KUVMatchmakingState::OnLobbyTimer);
    // Repeats a search that was made without a connection. SendSearch works out the flag anew, and
    // the repeat does not count as another try.
    arenaManager->OnLoginSuccess.Listen(*this, [this] {
        if (isSearchOwed_) SendSearch();
    });
}

void KUVMatchmakingState::OnEnter() {
    isStarting_ = false;
    if (!Manager().useSceneFlow) {
        OpenLobby();
    } else if (Scene::Load(Manager().matchMakingScene)) {
        // Listens only if the load was accepted. The game scene is awaited through the same event,
        // so this listener has to be gone before then; OnMatchmakingSceneLoaded and OnExit both
        // remove it.
        Scene::Loaded.Listen(*this, &KUVMatchmakingState::OnMatchmakingSceneLoaded);
    }
}

void KUVMatchmakingState::OnExit() {
    Scene::Loaded.Remove(*this);
}

void KUVMatchmakingState::OnMatchmakingSceneLoaded() {
    Scene::Loaded.Remove(*this);
    OpenLobby();
}

void KUVMatchmakingState::OpenLobby() {
    // Looked up on each entry and not in Init, because with scene flow the pages may come with the
    // scene that has just loaded.
    matchmakingUI = Scene::Find<KUVMatchmakingUI>();
    splashUI = Scene::Find<KUVSplashUI>();
    // One place belongs to the local player, so a limit of 4 asks for 3 profiles. The reply comes
    // later, and AddBots works with what has arrived by then.
    FetchBotProfiles(Config().MaximumPlayer - 1);
    totalMatchMakingTry = 0;
    FindMatch();
}

void KUVMatchmakingState::FindMatch() {
    if (!Config().IsTournament) {
        FetchBotConfiguration();
        ShowLobbyPage();
    } else if (IsOneOf(Config().ContestType,
                       {TournamentTypeKnockOut, TournamentTypePooled, TournamentTypeLeaderboardContest})) {
        ShowLobbyPage();
    } else if (splashUI) {
        splashUI->Show();
    }
    SendSearch();
    ++totalMatchMakingTry;
}

void KUVMatchmakingState::SendSearch() {
    // Noted before the search is sent, so that the next login knows whether to repeat it.
    isSearchOwed_ = !arenaManager->IsConnected();
    if (Config().IsTournament) {
        arenaManager->FindTournament();
    } else {
        arenaManager->FindBattle();
    }
}

void KUVMatchmakingState::ShowLobbyPage() {
    if (splashUI) splashUI->Hide(false);
    matchmakingUI->ResetUI();
    // Needs localPlayer to be set, since the optional is read without a check.
    matchmakingUI->SetLocalPlayer(*Manager().localPlayer);
    matchmakingUI->Show();
}

void KUVMatchmakingState::FetchBotProfiles(int totalBot) {
    WebGet(*this, fmt::format("{}/api/players/bot?n={}", Config().UserURL, totalBot), Config().AuthToken,
           [this](const std::string& reply) { botProfile = BotProfile::Parse(reply); });
}

void KUVMatchmakingState::FetchBotConfiguration() {
    const std::string serviceToken = engine::Device::Option("BotServiceToken");
    engine::Log::HideSecret(serviceToken);
    // Shared by both outcomes: a failed request passes an empty text through the same parser, so
    // botConfig is set either way.
    const auto keep = [](const std::string& reply) {
        Manager().botConfig = KUVBotConfiguration::ParseOrDraw(reply);
    };
    WebPost(*this, Config().DeveloperConsoleURL + "/api/botconfig", "Bearer " + serviceToken,
            {{"gameID", Config().GameId}, {"playerSkill", std::to_string(Config().PlayerSkill)}}, keep,
            [keep] { keep({}); });
}

void KUVMatchmakingState::OnMatchFound(const std::string& roomName) {
    engine::Log::Info("OnMatchFound==>roomName::{}", roomName);
    Manager().roomName = roomName;
}

void KUVMatchmakingState::OnOpponendJoined(const std::vector<Profiledata>& players) {
    for (const Profiledata& profile : players) {
        // The list may hold the local player too, who must not become an opponent. While the local
        // player is unknown nobody can be told apart, so every profile is passed over.
        if (!Manager().localPlayer || Manager().IsLocalPlayer(profile.playerId)) continue;
        Manager().AddRemotePlayer({profile.playerId, "5555", profile.playerName, profile.profilePicUrl});
    }
    ValidateAndShowOpponents();
}

void KUVMatchmakingState::ValidateAndShowOpponents() {
    if (Manager().remotePlayers.empty()) return;
    // The callback may run later, so it holds its own reference to the lobby, checks it, and reads
    // the remote players as they are then.
    Manager().RequestValidateAttempts([lobby = matchmakingUI] {
        if (lobby) lobby->SetRemotePlayer(Manager().remotePlayers);
    });
}

void KUVMatchmakingState::OnLobbyTimer(int timeLeft) {
    if (matchmakingUI) matchmakingUI->SetTimer(timeLeft);
    const bool searchesAgain =
        IsOneOf(Config().ContestType, {BattleTypeFivePlayerBattle, TournamentTypeLeaderboardContest});
    // Once a start is under way, an expired timer must neither search again nor end the session.
    if (timeLeft > 0 || !searchesAgain || isStarting_) return;

    // The limit includes the first search. With 3, the count is 1 after the lobby opens, two
    // expiries raise it to 3, and the next one gives up.
    if (totalMatchMakingTry < Config().MaxMatchMakingRetries) {
        FindMatch();
        return;
    }
    Manager().Disconnect();
    Manager().ShowQuitPopup("No Match Found...", "No Match Availale", "Quit");
    engine::Time::SetScale(0);
}

void KUVMatchmakingState::OnGameStarted(bool isBotRequired) {
    // A repeated start would begin the match a second time.
    if (Manager().sdkState != SDKState::Matchmaking || std::exchange(isStarting_, true)) return;
    // Runs before any path below raises the start event, so that the bots are already among the
    // players handed to the game.
    if (isBotRequired && Config().ContestType == BattleTypeOneVsOneBattle) AddBots();

    if (Manager().useSceneFlow && Manager().useRelay) {
        if (matchmakingUI) matchmakingUI->Hide(false);
        // The relay path raises the start event without loading a scene and makes no change of
        // state here.
        Manager().FireStartGameEvent();
    } else if (Manager().useSceneFlow) {
        if (Scene::Load(Manager().gameScene))
            Scene::Loaded.Listen(*this, &KUVMatchmakingState::OnGameSceneLoaded);
    } else if (IsOneOf(Config().ContestType,
                       {BattleTypeAsyncBattle, TournamentTypeBeatTheScore, TournamentTypeSinglePlayer})) {
        HidePagesAndStart();
    } else {
        // isStarting_ stays set during the wait, which keeps repeated starts and the lobby timer
        // out.
        Run(DelayStartCo());
    }
}

void KUVMatchmakingState::AddBots() {
    // The smaller of free places and fetched profiles: a limit of 2 with 5 profiles gives 1 bot,
    // and no profiles give none, which leaves isBotUsed as it was.
    const int count = std::min(Config().MaximumPlayer - 1, static_cast<int>(botProfile.data.size()));
    for (int i = 0; i < count; ++i) {
        const BotProfile::Data& profile = botProfile.data[i];
        const KUVPlayer bot{profile.id, "444" + std::to_string(i), profile.name, profile.image, false, true};
        Manager().AddRemotePlayer(bot);
        Manager().isBotUsed = true;
        arenaManager->BotLogin(bot);
    }
    ValidateAndShowOpponents();
}

engine::Routine KUVMatchmakingState::DelayStartCo() {
    co_await engine::Seconds(kStartDelaySeconds);
    // The session may have ended meanwhile, and no game starts behind the popup that says so.
    if (arenaManager && !arenaManager->ManualDisconnect) HidePagesAndStart();
}

void KUVMatchmakingState::OnGameSceneLoaded() {
    Scene::Loaded.Remove(*this);
    HidePagesAndStart();
}

void KUVMatchmakingState::HidePagesAndStart() {
    if (splashUI) splashUI->Hide(false);
    if (matchmakingUI) matchmakingUI->Hide(false);
    // Comes before the event, because a game may report a score from inside it and StreamScore
    // sends only in the Game state.
    Manager().Transit(SDKState::Matchmaking, SDKState::Game);
    Manager().FireStartGameEvent();
}

}  // namespace KUVSDK

#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/backend/backend_settings.h"
#include "services/backend/database.h"
#include "services/backend/player_records.h"
#include "services/backend/wallets.h"

namespace services::backend {

/// Whether an account may enter another battle.
struct Admission {
    int lives = 5;
    std::optional<std::string> refusalReason;
};

/// One participant of a voice room.
struct VoiceSeat {
    bool muted = false;
    bool speakerMuted = false;
};

/// The bookkeeping of a voice room; no audio passes through it.
struct VoiceRoom {
    std::map<int, VoiceSeat> seatsByAccount;
};

/// Everything that the endpoints know. One thread uses it at a time.
struct Platform {
    explicit Platform(const BackendSettings& settings)
        : settings(settings),
          database(settings.database),
          wallets(database, settings.startingBalance),
          players(database) {}

    const BackendSettings settings;
    Database database;
    Wallets wallets;
    PlayerRecords players;

    // These last only for the run.
    BotConfiguration botConfiguration;
    int botsHandedOut = 0;
    std::map<int, Admission> admissions;
    std::map<std::string, std::string> voiceRoomIdsByName;
    std::map<std::string, VoiceRoom> voiceRoomsById;
};

}  // namespace services::backend

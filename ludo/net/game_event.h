/*
 * Gives Ludo's room events and the kinds of chat message fixed one-byte numbers. Sender and
 * receiver must agree on them, so a new entry needs an unused number and the present ones must
 * keep theirs.
 */
#pragma once

#include <cstdint>

namespace qo::ludo::networking {

/// The codes of Ludo's room events; see docs/protocols/ludo.md.
enum class GameEvent : std::uint8_t {
    eMatchMakingDone = 10,
    eBotsAdd = 11,
    eStartGame = 12,
    eReadyStatus = 13,
    eTurnStart = 14,
    eDiceRoll = 15,
    eUndoRoll = 16,
    ePawnMove = 17,
    eTurnComplete = 18,
    eAutoPlaySelection = 19,
    eExtraDiceUpdate = 20,
    eAbortGame = 21,
    eSendChatMessage = 22,
    eResyncRoomData = 23,
    eRequestResyncData = 24,
    eplayerMute = 25,
};

enum class MessageType : std::uint8_t { Emoji = 1, PredefinedText = 2, Text = 3 };

}  // namespace qo::ludo::networking

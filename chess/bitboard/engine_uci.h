#pragma once

#include <span>

#include "chess/bitboard/bot.h"
#include "chess/bitboard/engine_texts.h"

namespace ViravoZezuzadevBot {

/// Drives one bot by a subset of the UCI text protocol. Replies go to the engine log, and the chosen
/// move also to `currentBestMove`.
class EngineUCI {
public:
    /// Keeps a transcript in the user's application data.
    static inline std::atomic<bool> logToFile = false;

    /// With the text resource "Book", or without a book if that is missing.
    EngineUCI();
    explicit EngineUCI(std::string_view bookText, EngineTexts& sharedTexts = EngineTexts::Session());

    void ReceiveCommand(std::string_view message);
    Bot& Player() { return player; }

    /// What follows `label` up to the next of `allLabels`.
    static std::string_view TryGetLabelledValue(std::string_view text, std::string_view label,
                                                std::span<const std::string_view> allLabels,
                                                std::string_view defaultValue = "");
    static int TryGetLabelledValueInt(std::string_view text, std::string_view label,
                                      std::span<const std::string_view> allLabels, int defaultValue = 0);

private:
    void ProcessPositionCommand(std::string_view message);
    void ProcessGoCommand(std::string_view message);
    void OnMoveChosen(const std::string& move);

    EngineTexts& texts;
    Bot player;
};

}  // namespace ViravoZezuzadevBot

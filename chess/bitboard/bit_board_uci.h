#pragma once

#include <memory>
#include <string>

#include "framework/singleton/auto_singleton_manager.h"

namespace ViravoZezuzadevBot {

class EngineUCI;

/// The scene's one bitboard engine, built when it is first needed. It answers in EngineTexts::Session().
class BitBoardUCI : public VTools::Singleton::AutoSingletonManager<BitBoardUCI> {
public:
    /// The command line that SetInstance sends.
    std::string command;

    BitBoardUCI();
    ~BitBoardUCI() override;

    /// Builds the engine ahead of the first move, and greets it.
    void InitializeInstance();
    /// Asks for a move: from the book before this returns, else after a second of search.
    void InitFen(std::string_view fen);
    /// Ends a running search, and returns once its answer is in.
    void Stop();
    void SetInstance();

private:
    void OnStart() override { Engine(); }
    EngineUCI& Engine();

    std::unique_ptr<EngineUCI> engine_;
};

}  // namespace ViravoZezuzadevBot

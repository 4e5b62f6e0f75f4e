#pragma once

#include <optional>
#include <string>

#include "engine/core/log.h"

namespace VTools {

/// A state as it once was.
struct Memento {
    std::string State;
};

/// Has a state that can be saved and restored.
class Originator {
public:
    const std::string& State() const { return state; }

    void SetState(std::string value) {
        state = std::move(value);
        engine::Log::Warning("State changed to: {}", state);
    }

    Memento SaveState() const { return {state}; }

    void RestoreState(const Memento& memento) {
        state = memento.State;
        engine::Log::Warning("State restored to: {}", state);
    }

private:
    std::string state;
};

/// Keeps one memento.
class CareTaker {
public:
    void SetMemento(Memento kept) { memento = std::move(kept); }
    const std::optional<Memento>& GetMemento() const { return memento; }

private:
    std::optional<Memento> memento;
};

}  // namespace VTools

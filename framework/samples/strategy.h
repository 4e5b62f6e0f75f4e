#pragma once

#include <memory>

namespace VTools {

/// One way of doing a job.
class IStrategy {
public:
    virtual ~IStrategy() = default;
    virtual void Execute() = 0;
};

/// Does its job in whichever way it was last given.
class StrategyContext {
public:
    explicit StrategyContext(std::shared_ptr<IStrategy> first) : strategy(std::move(first)) {}

    void SetStrategy(std::shared_ptr<IStrategy> next) { strategy = std::move(next); }
    void ExecuteStrategy() { strategy->Execute(); }

private:
    std::shared_ptr<IStrategy> strategy;
};

}  // namespace VTools

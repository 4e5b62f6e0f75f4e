#pragma once

#include <optional>
#include <span>

#include "framework/tween/tweener.h"

namespace VTools::Tween {

/// Brings a screen in and says when it has.
class ITransition {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void OnTransitionFinished(std::function<void(int)> callback) = 0;

protected:
    ~ITransition() = default;
};

/// Plays the tweens of a screen order by order. A group is a run of entries whose orders rise by at most
/// one; it plays through by itself, and the next group only when it is asked for.
class ScreenTransition : public engine::Component, public ITransition {
public:
    struct TweenInfo {
        engine::Ref<Tweener> tween;
        int order = 0;
        /// Its end starts the next order.
        bool isNext = false;
        /// Its object is hidden until its order plays.
        bool disabledAtStart = false;
        std::function<void()> onFinished;
        /// Given by Init.
        std::string guid;
    };

    /// Never sorted.
    std::vector<TweenInfo> tweensOnActivate;

    void Activate() override { Init(); }
    void Deactivate() override;
    /// `callback` gets the last order of each group that has played.
    void OnTransitionFinished(std::function<void(int)> onGroupFinished) override {
        callback = std::move(onGroupFinished);
    }

    /// Puts every tween at its start and plays the group of order 0.
    void Init();
    /// Puts the tweens of one group at their start.
    void InitGroup(int order);
    int CurrentOrder() const { return currentOrder; }
    /// Plays the group that starts at `order`, if one does.
    void SetCurrentOrder(int order);
    void IncrementOrder() { SetCurrentOrder(currentOrder + 1); }
    std::optional<int> GetLastOrderInGroup(int order) const;
    /// Lists every tween of the subtree at order 0, if there is any.
    void FindAllTweens();

private:
    std::span<const TweenInfo> GroupAt(int order) const;
    void Execute();
    void OnTweenFinished(const std::string& guid);

    int currentOrder = 0;
    int lastOrder = 0;
    std::function<void(int)> callback;
};

}  // namespace VTools::Tween

#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace VTools {

/// Hears that a subject has changed.
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void Update() = 0;
};

/// Can be observed.
class ISubject {
public:
    virtual ~ISubject() = default;
    virtual void Attach(std::shared_ptr<IObserver> observer) = 0;
    virtual void Detach(const std::shared_ptr<IObserver>& observer) = 0;
    virtual void Notify() = 0;
};

/// Tells its observers, in the order they were attached, whenever its state is set.
class ConcreteSubject : public ISubject {
public:
    int State() const { return state; }

    void SetState(int value) {
        state = value;
        Notify();
    }

    void Attach(std::shared_ptr<IObserver> observer) override { observers.push_back(std::move(observer)); }

    void Detach(const std::shared_ptr<IObserver>& observer) override {
        if (const auto first = std::ranges::find(observers, observer); first != observers.end())
            observers.erase(first);
    }

    void Notify() override {
        for (const auto& observer : std::vector(observers)) observer->Update();
    }

private:
    std::vector<std::shared_ptr<IObserver>> observers;
    int state = 0;
};

}  // namespace VTools

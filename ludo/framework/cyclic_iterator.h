#pragma once

#include <algorithm>
#include <vector>

namespace qo::ludo::common {

/// Steps through items in either direction.
template <class T>
class IAbstractIterator {
public:
    virtual ~IAbstractIterator() = default;
    virtual T GetNext(bool isClockwise) = 0;
};

/// Goes round and round a list, as turns go round a table. `T` is a pointer or a Ref; where there is no
/// item, the result is an empty one.
template <class T>
class CyclicIterator : public IAbstractIterator<T> {
public:
    /// Keeps a copy of `objs`, and starts at the first of them for which `match` holds.
    template <class Match>
    void SetStartingIndex(std::vector<T> objs, Match match) {
        items = std::move(objs);
        _indexStart = IndexOf(std::ranges::find_if(items, match));
        ResetCycle();
    }

    void ResetIterator() {
        _indexStart = kNowhere;
        ResetCycle();
    }

    void ResetCycle() {
        isDone = false;
        _currentIndex = _indexStart;
    }

    T GetNext(bool isClockwise) override {
        if (items.empty()) return {};
        const int count = static_cast<int>(items.size());
        if (isClockwise) {
            _currentIndex = _currentIndex + 1 < count ? _currentIndex + 1 : 0;
        } else {
            _currentIndex = _currentIndex > 0 ? _currentIndex - 1 : count - 1;
        }
        const T next = GetCurrent();
        if (next) isDone = _currentIndex == _indexStart;
        return next;
    }

    /// The one after `item`; for an item that is not in the list, the first in that direction.
    T GetNext(const T& item, bool isClockwise) {
        _currentIndex = IndexOf(std::ranges::find(items, item));
        return GetNext(isClockwise);
    }

    T GetCurrent() const {
        return _currentIndex >= 0 && _currentIndex < std::ssize(items) ? items[_currentIndex] : T{};
    }

    std::vector<T>& Items() { return items; }
    const std::vector<T>& Items() const { return items; }
    /// Whether the last step came back to the start.
    bool IsDone() const { return isDone; }

private:
    static constexpr int kNowhere = -1;

    int IndexOf(typename std::vector<T>::const_iterator place) const {
        return place == items.end() ? kNowhere : static_cast<int>(place - items.begin());
    }

    std::vector<T> items;
    int _currentIndex = kNowhere;
    int _indexStart = kNowhere;
    bool isDone = false;
};

}  // namespace qo::ludo::common

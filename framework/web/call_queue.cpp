#include "framework/web/call_queue.h"

#include <algorithm>

#include "engine/core/time.h"

void CallQueue::Add(Call call) {
    engine::Run(*this, StartInTurn(++lastAdded_, std::move(call)));
}

engine::Routine CallQueue::StartInTurn(int turn, Call call) {
    const double deadline = engine::Time::Real() + kLongestWaitSeconds;
    while (lastAnswered_ < turn - 1 && engine::Time::Real() < deadline) co_await engine::NextFrame();
    call([queue = engine::Ref<CallQueue>(this), turn] {
        if (queue) queue->lastAnswered_ = std::max(queue->lastAnswered_, turn);
    });
}

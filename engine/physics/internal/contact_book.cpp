/*
 * Compares a step's touches with those of the step before to find what began, goes on or ended.
 * Record only stores the news, and Deliver calls the handlers afterwards. Entries hold references
 * and part ids instead of Part pointers, because a handler may remove parts.
 */
#include "engine/physics/internal/contact_book.h"

#include "engine/physics/internal/actor.h"

namespace engine::simulation {

ContactBook::Entry ContactBook::EntryOf(Touch touch) {
    // The lower id comes first, so a pair has one key whichever way round it is reported. The
    // normal and velocity are as `a` sees them, so a swap negates them.
    if (touch.a->Id() > touch.b->Id()) {
        touch = {touch.b, touch.a, touch.point, -touch.normal, -touch.relativeVelocity, touch.moment};
    }
    const auto sideOf = [](const Part& part) {
        return Side{part.Id(), part.GetCollider(), part.actor ? &part.actor->GetObject() : nullptr};
    };
    const bool isTrigger = touch.a->fitting->isTrigger || touch.b->fitting->isTrigger;
    return {sideOf(*touch.a), sideOf(*touch.b),       isTrigger,   touch.point,
            touch.normal,     touch.relativeVelocity, touch.moment};
}

void ContactBook::Record(const std::vector<Touch>& touches) {
    std::vector<Entry> touching;
    touching.reserve(touches.size());
    for (const Touch& touch : touches) touching.push_back(EntryOf(touch));
    // Of a pair's touches the first is kept, which has the speed of the impact.
    std::ranges::stable_sort(touching, {}, &Entry::Key);
    touching.erase(std::ranges::unique(touching, {}, &Entry::Key).begin(), touching.end());

    news_.clear();
    for (Entry entry : touching_) {
        // The key includes isTrigger: when a touching collider becomes a trigger, the pair gets a
        // collision exit and a trigger enter. An exit repeats the point, normal and velocity of
        // the last touch.
        if (std::ranges::binary_search(touching, entry.Key(), {}, &Entry::Key)) continue;
        entry.method = entry.isTrigger ? &ContactHandler::OnTriggerExit : &ContactHandler::OnCollisionExit;
        entry.moment = 0;
        news_.push_back(entry);
    }
    for (Entry entry : touching) {
        if (std::ranges::binary_search(touching_, entry.Key(), {}, &Entry::Key)) {
            entry.method =
                entry.isTrigger ? &ContactHandler::OnTriggerStay : &ContactHandler::OnCollisionStay;
        } else {
            entry.method =
                entry.isTrigger ? &ContactHandler::OnTriggerEnter : &ContactHandler::OnCollisionEnter;
        }
        news_.push_back(entry);
    }
    // Exits were added first and have moment 0, so the stable sort leaves them ahead of a touch
    // that is also at 0.
    std::ranges::stable_sort(news_, {}, &Entry::moment);
    touching_ = std::move(touching);
}

void ContactBook::Deliver() const {
    for (const Entry& entry : news_) {
        // Tested just before each entry is told, since the handlers of an earlier one may have
        // disabled a collider.
        if (Part::Lasts(entry.a.collider, entry.a.partId) && Part::Lasts(entry.b.collider, entry.b.partId)) {
            Tell(entry);
        }
    }
}

void ContactBook::Tell(const Entry& entry) {
    const auto tellSide = [&entry](const Side& own, const Side& other, float sign) {
        const Contact contact{own.collider, other.collider,      other.collider->GetObject(),
                              entry.point,  entry.normal * sign, entry.relativeVelocity * sign};
        const auto call = [&](ContactHandler& handler) { (handler.*entry.method)(contact); };
        Object& object = own.collider->GetObject();
        object.Notify<ContactHandler>(call);
        // Skipped when the body is on the collider's own object, which would otherwise hear the
        // contact twice.
        if (own.bodyObject && own.bodyObject != &object) own.bodyObject->Notify<ContactHandler>(call);
    };
    tellSide(entry.a, entry.b, 1);
    tellSide(entry.b, entry.a, -1);
}

}  // namespace engine::simulation

#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/contact.h"

namespace Match3D {

class item;

/// The slot with its two places: it holds the first item, collects it with its twin, and throws others out.
class matchcheck : public engine::Component, public engine::ContactHandler {
public:
    /// The animator's flag that is set while a pair is being collected.
    static constexpr const char* kCollectFlag = "collect";

    engine::Refs<item> PlaceObject;
    engine::Ref<engine::Object> PointA;
    engine::Ref<engine::Object> PointB;
    /// Where a pair meets.
    engine::Ref<engine::Object> Matchpoint;
    engine::Ref<engine::Animator> matchanim;
    engine::Ref<engine::Object> Staranim;

    /// Takes the pair away and scores it. Does nothing without one.
    void collectObject();

private:
    void OnTriggerEnter(const engine::Contact& contact) override { Receive(contact, /*isNew=*/true); }
    void OnTriggerStay(const engine::Contact& contact) override { Receive(contact, /*isNew=*/false); }
    void OnTriggerExit(const engine::Contact& contact) override;

    bool HoldsPair() const { return PlaceObject.size() == 2; }
    void Receive(const engine::Contact& contact, bool isNew);
    void Seat(item& seated, const engine::Object& place);
    void Refuse(item& stranger);
    void BeginCollecting();
    engine::Routine Meet();

    engine::Job starsEnd_;
};

}  // namespace Match3D

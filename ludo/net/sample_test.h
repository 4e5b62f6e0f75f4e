#pragma once

#include <optional>

#include "engine/core/object.h"
#include "wire/value.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

// The developer scene that tries the room service without a game.
namespace qo::ludo::networking {

/// One player's slot.
class DemoAvatar : public engine::Component {
public:
    static constexpr int kFree = -1;

    engine::Ref<engine::Label> m_NameText;
    int ActorNo = kFree;

    void ShowLoading();
    void SetUI(int actorNo, const wire::Table& properties);

private:
    void OnEnable() override { ActorNo = kFree; }
};

/// Gathers three players in a room, shows their names, and then opens the table.
class SampleTest : public engine::Component {
public:
    engine::Refs<DemoAvatar> _Avatars;
    engine::Ref<engine::InputField> _InputField;
    engine::Ref<engine::Label> _RoomNameText;

    void OnClickConnect();
    void OnClickDisconnect();
    void RejoinTheRoom();

private:
    void OnEnable() override;
    void OnDisable() override { subscriber_.reset(); }
    void OnFrame() override;
    void OnPause(bool paused) override;

    void OnJoinedRoom();
    void OnPlayerEntered();
    void OnMatchMakingDone();
    void RefreshSlot(int actor);
    engine::Ref<DemoAvatar> SlotOf(int actor) const;

    std::optional<engine::Tracked> subscriber_;
};

}  // namespace qo::ludo::networking

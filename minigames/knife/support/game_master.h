#pragma once

#include "engine/core/object.h"

namespace KunaiThrow {

/// Keeps its object, with the toast, the fader and the dialogs, for as long as one scene with a
/// BaseController follows another.
class GameMaster : public engine::Component {
public:
    static inline engine::Ref<GameMaster> instance;

private:
    void OnCreate() override;
};

}  // namespace KunaiThrow

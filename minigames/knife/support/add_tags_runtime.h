#pragma once

#include "engine/core/object.h"

namespace KunaiThrow {

/// Tags an object "Test" when it starts.
class AddTagsRuntime : public engine::Component {
public:
    engine::Ref<engine::Object> tagObject;

private:
    void OnStart() override { tagObject->SetTag("Test"); }
};

}  // namespace KunaiThrow

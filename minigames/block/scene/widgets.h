#pragma once

#include "framework/look/look.h"
#include "sdk/host/current_config.h"

namespace BlockBuilder {

inline std::string Say(std::string english, std::string arabic) {
    return KUVSDK::Wording{std::move(english), std::move(arabic)}.Chosen();
}

/// Has `button` call a method of `owner`. It loses its own click, which sounds only if the lock lets it pass.
template <class Owner, class Method>
look::Widget<engine::Button> Bind(look::Widget<engine::Button> button, engine::Ref<Owner> owner,
                                  Method method) {
    if (const auto buttonLook = button.Root()->Get<look::ButtonLook>()) buttonLook->sound = {};
    return button.OnClick(*owner, [owner, method] { ((*owner).*method)(); });
}

}  // namespace BlockBuilder

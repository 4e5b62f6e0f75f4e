#include "minigames/knife/scenes/widgets.h"

#include "engine/render/camera.h"
#include "minigames/knife/audio/sound_manager.h"
#include "minigames/knife/game_control.h"

namespace KunaiThrow {

using engine::Object;
using engine::Ref;

KUVSDK::Wording GameTitle() {
    return {"Kunai Throw", "رمي السكاكين"};
}

std::vector<KUVSDK::TutorialPage> TutorialPages() {
    return {{"knife/tutorial_throw",
             {"Tap to throw. Stick all your knives in the log to burst it.",
              "اضغط لترمي. اغرز كل سكاكينك في الجذع ليتحطم."}},
            {"knife/tutorial_clash",
             {"Don't hit another knife: it costs points and four seconds.",
              "لا تصب سكينًا أخرى: ستخسر نقاطًا وأربع ثوانٍ."}},
            {"knife/tutorial_apple", {"Land on an apple for double points.", "أصب تفاحة لتضاعف نقاطك."}},
            {"knife/tutorial_boss",
             {"Each stage pays more than the last, and every fifth is a boss.",
              "كل مرحلة تمنح نقاطًا أكثر، وفي كل خامس مرحلة زعيم."}},
            {"knife/tutorial_shop", {"Spend your apples on new knives.", "اشترِ سكاكين جديدة بتفاحك."}}};
}

Ref<Object> AddCamera() {
    const Ref<Object> object = Object::Create("Camera");
    object->SetPosition({0, 0, -10});
    const auto camera = object->Add<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    camera->minAspect = 9.0f / 16;
    camera->backdrop = engine::Sprite("knife/forest");
    return object;
}

void AddControls() {
    Object::Create("GameControl")->Add<GameControl>();
    Object::Create("SoundManager")->Add<SoundManager>()->btnSfx = engine::Sound("look/click");
}

look::Widget<engine::Button> Bind(look::Widget<engine::Button> button, std::function<void()> handler) {
    button.Root()->Get<look::ButtonLook>()->sound = {};
    return button.OnClick(*button, std::move(handler));
}

}  // namespace KunaiThrow

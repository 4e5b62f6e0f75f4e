/*
 * Checks the module's C interface from the side of a host. The first test calls the Movra
 * functions itself with the barest setup, and the second goes through TestHost, which notes each
 * device call under a name with its argument as text.
 */
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/runtime/built_resources.h"
#include "module/movra.h"
#include "tests/host/probe_scene.h"
#include "tests/support/test_host.h"

namespace {

using Module = std::unique_ptr<MovraModule, void (*)(MovraModule*)>;

TEST(Module, RunsForAHostThatGivesNothingButFolders) {
    const support::TempFolder folder;
    const std::filesystem::path resources = engine::BuiltResourceFolder();
    const MovraSetup setup{.dataFolder = folder.Path().c_str(), .resourceFolder = resources.c_str()};
    // A setup that names no folders is refused with a null module.
    const MovraSetup withoutFolders{};
    EXPECT_EQ(MovraCreate(&withoutFolders), nullptr);

    // The deleter ends the module when the test is left, also when an assertion returns early.
    // Until then a second MovraCreate gets null.
    const Module module(MovraCreate(&setup), MovraDestroy);
    ASSERT_TRUE(module);
    EXPECT_EQ(MovraCreate(&setup), nullptr) << "There is one module at a time";
    EXPECT_FALSE(MovraSendMessage(module.get(), MOVRA_BRIDGE_OBJECT, "NoSuchMethod", nullptr));
    // This setup has no callbacks, so the call has no host to reach and must simply return.
    engine::Device::QuitToHost();

    const auto frames = engine::Time::FrameCount();
    MovraPause(module.get());
    // Two frames are asked for, this one while paused, and the frame count may grow by just one.
    MovraRunFrame(module.get(), /*draw=*/false);
    MovraResume(module.get());
    MovraRunFrame(module.get(), /*draw=*/true);
    EXPECT_EQ(engine::Time::FrameCount(), frames + 1);
}

TEST(Module, HandsEveryDeviceCallToTheHost) {
    support::TestHost host;
    // The scene has to be registered before Start, because it is made known to the next module.
    support::RegisterProbeScene();
    host.Start("fruit", {"SceneName=Probe"});
    EXPECT_EQ(engine::Screen::Size(), engine::Vec2(1920, 1080));
    engine::Device::Vibrate();
    engine::Device::Share({"subject", "text", "picture.png"});
    engine::Device::OpenUrl("https://movra.test");
    engine::Device::CopyToClipboard("code");
    engine::Device::SetKeepAwake(false);
    engine::Device::SetTargetFrameRate(30);
    engine::Device::ExitApplication();

    const std::pair<const char*, const char*> calls[] = {
        {"orientation", "landscape"},
        {"vibrate", ""},
        {"share", "subject | text | picture.png"},
        {"open-url", "https://movra.test"},
        {"clipboard", "code"},
        {"keep-awake", "off"},
        {"frame-rate", "30"},
        {"exit", ""},
    };
    for (const auto& [name, argument] : calls)
        EXPECT_THAT(host.Calls(name), testing::Contains(argument)) << name;
    // ExitApplication is a call of its own and must not be counted as a quit to the host.
    EXPECT_EQ(host.QuitCount(), 0);
}

}  // namespace

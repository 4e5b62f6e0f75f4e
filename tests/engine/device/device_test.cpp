/*
 * Checks the device's static functions while a DeviceSystem built on a temporary folder is alive:
 * which addresses it hands to the openUrl hook, how long its id lasts, and how a window's size
 * becomes the screen's.
 */
#include "engine/device/device.h"

#include <gmock/gmock.h>

#include "engine/device/screen.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST(Device, OpensOnlyWebAddresses) {
    const support::TempFolder folder;
    std::vector<std::string> opened;
    const auto open = [&opened](const std::string& url) { opened.push_back(url); };
    const DeviceSystem device({folder.Path(), folder.Path(), {}, {.openUrl = open}});
    // The scheme matches in any case but must match whole, so "httpx" is refused.
    for (const char* url : {"HTTPS://a.test", "file:///etc/passwd", "httpx://a", "http://b.test", ""}) {
        Device::OpenUrl(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.test", "http://b.test"));
}

TEST(Device, EachDataFolderKeepsAnIdOfItsOwn) {
    const support::TempFolder folder;
    const auto idOf = [&folder](const char* name) {
        // The system ends with each call, so the second call for "first" must find the id in the
        // folder.
        const DeviceSystem device({folder.Path() / name, folder.Path()});
        return Device::UniqueId();
    };
    EXPECT_EQ(idOf("first"), idOf("first"));
    EXPECT_NE(idOf("first"), idOf("second"));
}

TEST(Screen, GrowsAlongOneAxisAndTurnsAtOnce) {
    const support::TempFolder folder;
    const DeviceSystem device({folder.Path(), folder.Path()});
    int resizes = 0;
    Screen::Resized.Listen(device, [&resizes] { ++resizes; });

    Screen::SetWindow({768, 1024});
    EXPECT_EQ(Screen::Size(), Vec2(1440, 1920));
    Screen::SetWindow({540, 1260}, {0, 10, 0, 40});
    Screen::SetWindow({540, 1260}, {0, 10, 0, 40});
    Screen::SetWindow({0, 0});
    EXPECT_EQ(Screen::Size(), Vec2(1080, 2520));
    // The scale is 1080 / 540 = 2, so the insets 10 and 40 become 20 and 80, and the far edge is
    // 2520 - 80 = 2440.
    EXPECT_EQ(Screen::SafeArea(), (Rect{{0, 20}, {1080, 2440}}));
    Device::SetOrientation(Orientation::Landscape);
    EXPECT_EQ(Screen::Size(), Vec2(2520, 1080));
    // The repeated window and the empty one raise no event.
    EXPECT_EQ(resizes, 3);
}

}  // namespace
}  // namespace engine

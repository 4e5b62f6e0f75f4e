/*
 * Checks that settings and credentials survive restarts, corrupt files, a kill during a save and a
 * folder that cannot be written. Most tests change values through the static functions, then
 * replace the DeviceSystem on the same folder, so that what they read back must come from disk.
 * The last test uses a running loop instead, to see when changes are written without a call to
 * Save.
 */
#include "engine/device/settings.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/device/files.h"
#include "tests/support/bare_engine.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public testing::Test {
protected:
    void Restart() {
        device.reset();
        device.emplace(DeviceOptions{folder.Path(), folder.Path()});
    }

    // Declared before the device, so the folder is still there when the device is destroyed.
    support::TempFolder folder;
    std::optional<DeviceSystem> device{DeviceOptions{folder.Path(), folder.Path()}};
};

TEST_F(SettingsTest, ValuesKeepTheirTypeAcrossARestart) {
    Settings::SetInt("best", -7);
    Settings::SetFloat("whole", 2);
    Settings::SetFloat("tenth", 0.1f);
    Settings::SetString("name", "سلمى \"Café\"\n");
    // The byte FF cannot occur in UTF-8 and comes back as the replacement character U+FFFD.
    Settings::SetString("broken", "a\xFFz");
    Settings::SetInt("gone", 1);
    Settings::Delete("gone");
    Restart();

    EXPECT_EQ(Settings::GetInt("best"), -7);
    EXPECT_EQ(Settings::GetFloat("whole"), 2);
    // A float is not read as an int even when its value is whole, so the fallback is returned.
    EXPECT_EQ(Settings::GetInt("whole", 5), 5);
    EXPECT_EQ(Settings::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Settings::GetString("name"), "سلمى \"Café\"\n");
    EXPECT_EQ(Settings::GetString("broken"), "a\uFFFDz");
    EXPECT_FALSE(Settings::Has("gone"));
}

TEST_F(SettingsTest, ACorruptFileIsSetAsideWithOneLine) {
    for (const std::string content : {"{\"best\": 1", "", "[1]", "{\"name\": \"\xFF\"}"}) {
        folder.Write("settings.json", content);
        support::LogCapture log;
        Restart();
        // The second restart must find nothing left to complain about, or the log would hold two
        // lines.
        Restart();
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("set aside")));
        EXPECT_EQ(Files::Read(folder.Path() / "settings.json.corrupt"), content);
        EXPECT_FALSE(Settings::Has("best"));
    }
}

/// Has the system kill this process in the middle of writing the new file.
void DieWhileSaving() {
    const rlimit noCore{0, 0};
    // The value of 100,000 bytes crosses this limit of 4096 partway through the write, and the
    // system then raises SIGXFSZ.
    const rlimit fileSize{4096, 4096};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &fileSize);
    // An ignored signal would only make the write fail, so the default action, which ends the
    // process, is restored.
    std::signal(SIGXFSZ, SIG_DFL);
    Settings::SetString("progress", std::string(100'000, 'x'));
    Settings::Save();
}

TEST_F(SettingsTest, AKillDuringASaveLeavesTheOldValues) {
    Settings::SetString("progress", "old");
    Settings::Save();
    // The statement runs in a child process, so neither the limits nor the signal reach the test
    // itself.
    EXPECT_EXIT(DieWhileSaving(), testing::KilledBySignal(SIGXFSZ), "");
    Restart();
    EXPECT_EQ(Settings::GetString("progress"), "old");
}

TEST_F(SettingsTest, CredentialsAreForTheOwnerAndNeverLogged) {
    folder.Write("credentials.json", R"({"old": "token-from-last-run"})");
    Restart();
    Credentials::Set("new", "token-from-this-run");
    support::LogCapture log;
    Log::Info("{} {}", Credentials::Get("old"), Credentials::Get("new"));

    EXPECT_THAT(log.Take(), ElementsAre("*** ***"));
    using std::filesystem::perms;
    // Comparing for equality also rules out rights for the group and others.
    EXPECT_EQ(status(folder.Path() / "credentials.json").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST(SettingsInAFrame, ChangesAreWrittenUnaskedAndAFailureIsReportedOnce) {
    support::BareEngine game;
    const auto stored = [] { return Files::Read(Device::DataFolder() / "settings.json").value_or(""); };
    Settings::SetInt("first", 1);
    game.Step();
    EXPECT_THAT(stored(), HasSubstr("first"));

    // Without its folder the file cannot be written, yet five frames report that only once.
    std::filesystem::remove_all(Device::DataFolder());
    support::LogCapture log;
    Settings::SetInt("second", 2);
    game.Step(5);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Cannot write")));

    std::filesystem::create_directory(Device::DataFolder());
    // Pausing writes what is still unsaved, so the change outlived the failed attempts.
    game.loop.SetPaused(true);
    EXPECT_THAT(stored(), HasSubstr("second"));
}

}  // namespace
}  // namespace engine

/*
 * Round-trips values through the base64 helpers and the two file layers built on JSON, then checks
 * the bytes and paths that end up in the data folder. Records go in through SaveBytesData and come
 * back through FetchJsonFromBytesData, which yields no record when the content can't be turned
 * into a User.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "framework/io/base64.h"
#include "framework/io/io_manager.h"
#include "tests/support/bare_engine.h"
#include "tests/support/log_capture.h"

namespace {

using FileHandler::VFileHandler;

struct User {
    std::string name;
    int coins = 0;

    bool operator==(const User&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(User, name, coins)

class FileStoreTest : public testing::Test {
protected:
    support::BareEngine game;
    std::string path = engine::Device::DataFolder() / "UserData";
};

TEST(Base64, MatchesTheStandard) {
    // The last case holds the bytes FB FF 00, whose six-bit groups 62, 63, 60, 0 give "+/8A". Its
    // length is explicit, so the closing zero byte counts.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xFB\xFF\0", 3}, "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(framework::ToBase64(bytes), text);
        // A trailing line break is tolerated, even after empty text.
        EXPECT_EQ(framework::FromBase64(text + "\n"), bytes);
    }
    // In turn: padding left out, one symbol that can't fill a byte, data after the padding, and a
    // character outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zm9*"})
        EXPECT_EQ(framework::FromBase64(text), std::nullopt) << text;
}

TEST_F(FileStoreTest, ARecordIsBase64OfIndentedAsciiJsonAndLosesNoLetter) {
    for (const char* name : {"سلمى 🎲", "Café"}) {
        VFileHandler::SaveBytesData("UserData", User{name, 7});
        EXPECT_EQ(VFileHandler::FetchJsonFromBytesData<User>("UserData"), (User{name, 7}));
    }
    // The second save replaced the first, so only "Café" is left. Keys come out sorted, coins
    // before name, whatever the order in the struct.
    EXPECT_EQ(VFileHandler::GetFile(path),
              framework::ToBase64("{\n  \"coins\": 7,\n  \"name\": \"Caf\\u00e9\"\n}"));
}

TEST_F(FileStoreTest, NoRecordLeavesTheFileAlone) {
    VFileHandler::SaveBytesData("UserData", std::make_shared<User>(User{"Sam"}));
    support::LogCapture log;
    VFileHandler::SaveBytesData("UserData", std::optional<User>());
    EXPECT_THAT(log.Take(), testing::ElementsAre("Tried saving NULL Data to: UserData"));
    EXPECT_EQ(VFileHandler::FetchJsonFromBytesData<User>("UserData"), User{"Sam"});
}

TEST_F(FileStoreTest, AMissingOrCorruptFileIsNoRecord) {
    EXPECT_FALSE(VFileHandler::FetchJsonFromBytesData<User>("UserData"));
    // Each content fails one stage later: the base64, the JSON syntax, then the type of a field.
    for (const std::string& content : {std::string("not base64!"), framework::ToBase64("{\"name\":"),
                                       framework::ToBase64(R"({"name": 1, "coins": 1})")}) {
        VFileHandler::WriteByteDataToStorage(path, content);
        EXPECT_FALSE(VFileHandler::FetchJsonFromBytesData<User>("UserData")) << content;
    }
}

TEST_F(FileStoreTest, PlainFilesStayInsideTheDataFolder) {
    using VTools::IO::IOManager;
    IOManager::SaveFile(User{"Sam", 1}, "UserData");
    VFileHandler::SaveJson("UserData", User{"Café", 2});
    // SaveJson writes to the bare name and SaveFile adds ".txt", so the two records don't
    // overwrite each other.
    EXPECT_THAT(VFileHandler::GetAllFilesInDirectory(engine::Device::DataFolder()),
                testing::ElementsAre(path, path + ".txt"));
    EXPECT_EQ(IOManager::LoadFile<User>("UserData"), (User{"Sam", 1}));
    EXPECT_EQ(VFileHandler::GetJsonData(VFileHandler::GetFile(path), "name"), "Café");
    IOManager::DeleteAsset("UserData");
    EXPECT_FALSE(IOManager::Exists("UserData"));
}

}  // namespace

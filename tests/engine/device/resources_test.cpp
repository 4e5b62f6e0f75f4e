/*
 * Checks how resources are read from a folder tree and from zip bundles mounted over it. The
 * helpers build archives byte by byte, the fixture writes one built-in text, and the tests mount
 * bundles that replace it, add to it or must be refused. LogCapture shows that each failure leaves
 * exactly one line.
 */
#include "engine/device/resources.h"

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

std::string LittleEndian(size_t value, int bytes) {
    std::string text;
    // The cast keeps the lowest byte of the shifted value, so 10 in two bytes becomes 0A 00.
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
    return text;
}

/// An uncompressed zip. Written by hand because zip tools refuse the names that these tests need.
std::string Zip(const std::map<std::string, std::string>& files) {
    const auto zeros = [](size_t count) { return std::string(count, '\0'); };
    std::string entries;
    std::string directory;
    for (const auto& [name, content] : files) {
        const std::string version = LittleEndian(10, 2);
        const std::string size = LittleEndian(content.size(), 4);
        // Both the entry and the directory use these fields. The 12 zeros cover flags, method,
        // time, date and checksum, and method 0 means stored, which is why the same size is
        // written twice.
        const std::string header =
            version + zeros(12) + size + size + LittleEndian(name.size(), 2) + zeros(2);
        // This must come before the entry is appended, because entries.size() is at this point the
        // offset at which the entry will start.
        directory += "PK\1\2" + version + header + zeros(10) + LittleEndian(entries.size(), 4) + name;
        entries += "PK\3\4" + header + name + content;
    }
    const std::string count = LittleEndian(files.size(), 2);
    return entries + directory + "PK\5\6" + zeros(4) + count + count + LittleEndian(directory.size(), 4) +
           LittleEndian(entries.size(), 4) + zeros(2);
}

class ResourcesTest : public testing::Test {
protected:
    support::TempFolder folder;
    // Members are initialized in order, so the resource tree exists before the device system
    // starts on it.
    std::filesystem::path book = folder.Write("resources/text/Book.txt", "built in");
    DeviceSystem device{{folder.Path() / "data", folder.Path() / "resources"}};
    support::LogCapture log;
};

TEST_F(ResourcesTest, WhatIsMissingOrOutsideTheTreeIsOneClearError) {
    const std::string secret = folder.Write("secret.txt", "secret");
    // "text" is a folder and `secret` an absolute path to a file that exists; both get the same
    // answer as a missing file.
    for (const std::string& path :
         std::vector<std::string>{"art/none.png", "text", "../secret.txt", secret, ""}) {
        EXPECT_EQ(Resources::Read(path), std::nullopt);
        EXPECT_THAT(log.Take(), ElementsAre("There is no resource '" + path + "'"));
    }
}

TEST_F(ResourcesTest, ABundleLiesOverTheTreeUntilItIsUnmounted) {
    const auto bundle = folder.Write("bundle", Zip({{"text/Book.txt", "bundled"}, {"text/New.txt", "new"}}));
    const int revision = Resources::Revision();
    ASSERT_TRUE(Resources::MountBundle(bundle));
    ASSERT_TRUE(Resources::MountBundle(bundle)) << "a rematch loads its bundles again";
    EXPECT_NE(Resources::Revision(), revision);
    EXPECT_EQ(Resources::ReadText("Book"), "bundled");
    EXPECT_EQ(Resources::ReadText("New"), "new");

    // One unmount is enough although the bundle was mounted twice.
    Resources::UnmountBundle(bundle);
    EXPECT_EQ(Resources::ReadText("Book"), "built in");
    EXPECT_FALSE(Resources::Exists("text/New.txt"));
}

/// A name `depth` parts deep, in folders named `folder`.
std::string Nested(int depth, const std::string& folder = "d") {
    std::string name;
    // The file name is itself one part, so a depth of 64 means 63 folders.
    for (int i = 1; i < depth; ++i) name += folder + "/";
    return name + "Book.txt";
}

TEST_F(ResourcesTest, ABadBundleIsRefusedWhole) {
    const auto zipWith = [](const std::string& name) { return Zip({{"text/Book.txt", "bad"}, {name, "x"}}); };
    std::string damaged = zipWith("fine.txt");
    // The archive ends with a four-byte directory offset and a two-byte comment length. The sixth
    // byte from the end is thus the lowest of the offset, and the directory is sought one byte
    // away from its place.
    damaged[damaged.size() - 6] ^= 1;
    // The overlong name has 1016 + 1 + 8 = 1025 bytes, one more than allowed. The name with a zero
    // byte needs an explicit length, or the string would end at that byte.
    const std::pair<std::string, const char*> cases[] = {
        {zipWith("../escape.txt"), "outside"},
        {zipWith("text/../../escape.txt"), "outside"},
        {zipWith("..\\escape.txt"), "outside"},
        {zipWith("/etc/escape.txt"), "outside"},
        {zipWith("text//Book.txt"), "outside"},
        {zipWith(std::string("text/Book.txt\0/../x", 20)), "outside"},
        {zipWith(Nested(65)), "more than 64 deep"},
        {zipWith(Nested(3000)), "more than 64 deep"},
        {zipWith(Nested(2, std::string(1016, 'd'))), "longer than 1024 bytes"},
        {zipWith("fine.txt").substr(0, 60), "damaged"},
        {damaged, "damaged"},
        {"a manifest", "not a zip"},
    };
    for (const auto& [content, problem] : cases) {
        EXPECT_FALSE(Resources::MountBundle(folder.Write("bundle", content))) << problem;
        EXPECT_THAT(log.Take(), ElementsAre(AllOf(HasSubstr("was not loaded: "), HasSubstr(problem))));
        // Each zip also holds a valid text/Book.txt, so reading "built in" proves that no part of
        // a refused bundle is used.
        EXPECT_EQ(Resources::ReadText("Book"), "built in");
    }
}

TEST_F(ResourcesTest, ABundleMayNestAndNameAsDeeplyAsAnyRealOne) {
    // Both names lie exactly on the limits: 64 parts, and 1015 + 1 + 8 = 1024 bytes.
    const std::string deepest = Nested(64);
    const std::string longest = Nested(2, std::string(1015, 'd'));
    ASSERT_EQ(longest.size(), 1024u);
    ASSERT_TRUE(Resources::MountBundle(folder.Write("bundle", Zip({{deepest, "deep"}, {longest, "long"}}))));
    EXPECT_EQ(Resources::Read(deepest), "deep");
    EXPECT_EQ(Resources::Read(longest), "long");
}

}  // namespace
}  // namespace engine

// Settings files of megabytes in the shapes that once froze or crashed the program: they
// read as what they hold, and a write keeps every entry of them.
#include <pthread.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "store/settings_file_format.h"
#include "store/settings_store.h"
#include "store/store_files.h"
#include "tests/store/store_fixture.h"
#include "tests/support/hostile_settings.h"
#include "tests/support/settings_map.h"
#include "tests/support/settings_writes.h"

namespace zonero::test {
namespace {

using ::testing::HasSubstr;
using HostileShapesTest = StoreTest;

// Runs `work` on a thread with a stack of 256 KB. A reading that went one call deeper
// for each level of a header 40,000 deep would overflow it many times over.
template <typename Work>
void RunOnSmallStack(Work work) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    // 256 KB is far below the usual default thread stack, so deep recursion would crash here
    // rather than pass unnoticed.
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 256 * 1024), 0);
    pthread_t thread;
    // The lambda captures nothing, so it converts to the plain function pointer that
    // pthread_create takes; `work` is passed by address.
    ASSERT_EQ(pthread_create(
                  &thread, &attributes,
                  [](void* w) -> void* {
                      (*static_cast<Work*>(w))();
                      return nullptr;
                  },
                  &work),
              0);
    // Joining before returning keeps `work`, which lives in this frame, alive for as long as the
    // thread runs.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

std::string Repeat(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

TEST(DeepHeaderTest, ReadsAsTheOneSectionItNamesWithoutRecursion) {
    struct Case {
        const char* what;
        std::string header;
        std::string section;
    };
    // 39,999 copies of "a/" plus a final "a" give a header 40,000 levels deep.
    const std::string deep = Repeat("a/", 39999) + "a";
    // Each header must resolve to one section name. "%61" decodes to "a", doubled slashes
    // collapse, each "a/b/../" becomes "a/", and ".." above the top is dropped, so 40,000 "../"
    // followed by "b" leave just "b".
    const Case cases[] = {
        {"40,000 deep", deep, deep},
        {"40,000 deep, encoded parts", Repeat("%61/", 39999) + "%61", deep},
        {"40,000 deep, doubled slashes", Repeat("a//", 39999) + "a", deep},
        {"40,000 steps up and down", Repeat("a/b/../", 40000) + "c", Repeat("a/", 40000) + "c"},
        {"40,000 steps up past the top", Repeat("../", 40000) + "b", "b"},
        {"5,000 deep", Repeat("a/", 4999) + "a", Repeat("a/", 4999) + "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunOnSmallStack([&] {
            // Parses a string directly rather than a file, so only the parsing itself runs on the
            // small stack.
            const auto entries = AsMap(SettingsEntries(std::make_shared<const std::string>(
                "[" + c.header + "]\nWidth=1\n[Settings]\nWidth=2\n")));
            // Exactly two sections, the deep one and "Settings", so none of the many levels became
            // a section of its own.
            ASSERT_EQ(entries.size(), 2U);
            ASSERT_EQ(entries.count(c.section), 1U);
            EXPECT_EQ(entries.at(c.section).at("Width"), "1");
            EXPECT_EQ(entries.at("Settings").at("Width"), "2");
        });
    }
}

TEST_F(HostileShapesTest, DeepHeaderFileStartsAndKeepsItsSectionThroughAWrite) {
    const std::string deep = Repeat("a/", 39999) + "a";
    WriteFileBytes("[" + deep + "]\nKeep=me\n[Settings]\nWidth=640\n");
    const SettingsStore store = Store();
    EXPECT_EQ(store.GetProfileInt("Settings", "Width", 582), 640);
    ASSERT_TRUE(WriteSetting(store, "Settings", "Width", 700));
    EXPECT_EQ(store.GetProfileInt("Settings", "Width", 582), 700);
    EXPECT_EQ(store.GetProfileString(deep, "Keep", ""), "me");
    // The rewritten file keeps the deep header and its entry byte for byte; only the Width value
    // changes.
    EXPECT_EQ(FileBytes(), "[" + deep + "]\nKeep=me\n[Settings]\nWidth=700\n");
}

TEST_F(HostileShapesTest, EveryShapeReadsAndAWriteKeepsAllOfIt) {
    for (const auto shape :
         {HostileShape::kFlat, HostileShape::kNestedHeaders, HostileShape::kCrLfLines,
          HostileShape::kCrLfSections, HostileShape::kRepeatedSections, HostileShape::kLongLine,
          HostileShape::kManyEntries}) {
        SCOPED_TRACE(static_cast<int>(shape));
        // Each shape is about one mebibyte, and each one holds Settings/Width=600, as the next
        // line asserts.
        const std::string text = HostileSettingsText(shape, 1 << 20);
        WriteFileBytes(text);
        const SettingsStore store = Store();
        ASSERT_EQ(store.GetProfileInt("Settings", "Width", 582), 600);
        auto expected = AsMap(store.Snapshot());
        ASSERT_GT(expected.size(), 0U);
        ASSERT_TRUE(WriteSetting(store, "Settings", "Width", 700));
        // The write may change that one value and nothing else among all the parsed entries.
        expected["Settings"]["Width"] = "700";
        EXPECT_EQ(AsMap(store.Snapshot()), expected);
        // Every line stays, CR LF written as LF.
        const std::string after = FileBytes();
        // The same count of '\n' shows that no line was merged or lost, because each CR LF becomes
        // a single LF.
        EXPECT_EQ(std::count(after.begin(), after.end(), '\n'),
                  std::count(text.begin(), text.end(), '\n'));
    }
}

TEST_F(HostileShapesTest, AWriteNeverMakesAFileTheStoreWouldNotRead) {
    // The filler sits 64 bytes below the size limit, so a 100-byte value pushes the rewritten file
    // past it.
    const std::string filler(kMaxSettingsFileBytes - 64, 'f');
    WriteFileBytes("[Settings]\nWidth=640\n[Filler]\nBig=" + filler + "\n");
    const std::string before = FileBytes();
    const SettingsStore store = Store();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteSetting(store, "Settings", "LastUser", std::string(100, 'n')));
    EXPECT_FALSE(WriteSetting(store, "Names", "0", std::string(100, 'm')));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(TemporaryFileCount(), 0);
    EXPECT_THAT(said, HasSubstr("larger than a settings file can be"));
    // The single newline at the very end shows the size message was printed once for the two
    // refused writes.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "said once: " << said;
    // A write that keeps the file within the limit still goes through, and the file it
    // leaves reads back.
    ASSERT_TRUE(WriteSetting(store, "Settings", "Width", 700));
    EXPECT_EQ(Store().GetProfileInt("Settings", "Width", 582), 700);
    EXPECT_EQ(Store().GetProfileString("Filler", "Big", ""), filler);
}

}  // namespace
}  // namespace zonero::test

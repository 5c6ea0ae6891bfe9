/*
 * Exercises what the program keeps on disk and the pictures it decodes, mostly with files that are
 * damaged, full or left over. The preference tests open a second store on the same path, or list
 * the folder, to see what really reached the disk. The analytics tests log through the service
 * registry and then read the file back.
 */
#include <QFileInfo>
#include <QtEndian>

#include "platform/services/Services.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "support/FullDisk.h"
#include "support/ScreenTest.h"

namespace {

TEST(Preferences, AreReadBackAndKeptFromOtherUsers) {
    const QString path = PersistentDataPath() + "/store";
    Preferences store(path);
    store.SetString("key", "é\n\"");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Preferences(path).GetString("key"), "é\n\"");
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));

    // No Save follows: DeleteAll has to reach the disk by itself, as the new instance reads the
    // file.
    store.DeleteAll();
    EXPECT_FALSE(Preferences(path).HasKey("key"));
}

TEST(Preferences, AnUnreadableFileIsSetAside) {
    QFile file(PersistentDataPath() + "/store");
    file.open(QIODevice::WriteOnly);
    file.write(R"({"key": "cut sh)");
    file.close();

    EXPECT_TRUE(Preferences(file.fileName()).Save());
    // The 15 bytes are the whole of the cut JSON, so the damaged content is kept under the new
    // name and Save can write a fresh file.
    EXPECT_EQ(QFileInfo(file.fileName() + ".unreadable").size(), 15);
}

TEST(Preferences, LeaveNoCopyBehindThemAtTheNextOpeningNorAnyAfterDeleteAll) {
    const QDir folder(PersistentDataPath());
    const auto plant = [&](const QString& name) {
        QFile copy(folder.filePath(name));
        copy.open(QIODevice::WriteOnly);
        copy.write(R"({"configuration": "{\"appToken\": \"jeton\"}"})");
    };
    plant("store.k3Xq9Z");  // As a save cut short leaves it.
    plant("store.unreadable");
    plant("store.old");
    Preferences store(folder.filePath("store"));
    // Opening removes the temporary copy alone. The unreadable file may still be of use, and
    // store.old is not a name the store makes.
    EXPECT_THAT(folder.entryList(QDir::Files),
                testing::UnorderedElementsAre("store.old", "store.unreadable"));

    plant("store.Ab12Cd");
    store.DeleteAll();
    // DeleteAll also takes the unreadable copy, which could still hold the values, and leaves an
    // empty store in place.
    EXPECT_THAT(folder.entryList(QDir::Files), testing::UnorderedElementsAre("store", "store.old"));
}

TEST(FileAnalytics, StaysWithinItsSize) {
    const QString path = PersistentDataPath() + "/events";
    Services::Provide<Analytics>(std::make_shared<FileAnalytics>(path, 1000));
    for (int level = 0; level < 100; ++level) Analytics::LogEvent("passage_niveau", {{"niveau", level}});

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A hundred lines of over 35 bytes exceed 3500, so older events must have been dropped: at
    // most 1000 bytes stay in the file and 1000 in its ".1" predecessor.
    EXPECT_LE(file.size() + QFileInfo(path + ".1").size(), 2000);
    EXPECT_EQ(ParseJson(file.readAll().trimmed().split('\n').last()).at("parameters"),
              Json({{"niveau", 99}}));
}

TEST(FileAnalytics, TellTheLogOnceOfWritesThatFail) {
    const QString path = PersistentDataPath() + "/events";
    Services::Provide<Analytics>(std::make_shared<FileAnalytics>(path));
    const auto failures = [] { return LoggedLines().filter("Couldn't write analytics").size(); };
    Analytics::LogEvent("first");
    // The event kept at the end of the first run succeeds, which lets the next failure be logged
    // again: three lost events add one line per run.
    for (int run = 1; run <= 2; ++run) {
        OnAFullDisk(QFileInfo(path).size(), [] {
            for (int event = 0; event < 3; ++event) Analytics::LogEvent("lost");
        });
        EXPECT_EQ(failures(), run);
        Analytics::LogEvent("kept");
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first event and the two kept ones; none of the six lost.
    EXPECT_EQ(file.readAll().count("\"event\""), 3);
}

TEST(Sprite, DecodesOnlyPicturesOfASaneSize) {
    EXPECT_EQ(Sprite::Decode(Samples::Png()).size(), QSize(8, 8));

    // A JPEG has no checksum to mend: its frame header now claims 60000 × 60000.
    const QByteArray huge = QByteArray::fromHex("ffd8ffc0000b08ea60ea6001011100ffda0008010100003f00");
    // The message is matched too, since the bad inputs below throw the same type for other
    // reasons.
    EXPECT_THAT([&] { Sprite::Decode(huge); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("too large")));
    AllowWarning("libpng");
    // Thirty bytes of a PNG stop three short of the end of its first chunk, inside the checksum.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("<svg/>"), Samples::Png().left(30)})
        EXPECT_THROW(Sprite::Decode(bytes), Failure);
}

}  // namespace

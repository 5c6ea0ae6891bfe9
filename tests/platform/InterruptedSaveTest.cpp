/*
 * Interrupts saves by killing the saving process or by filling the disk, then checks that the
 * preferences file holds one whole record, or nothing after a deletion. The fixture saves the
 * older record before each test. Results are read through a new Preferences object on the same
 * path, not through the one that saved.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QRandomGenerator>
#include <csignal>

#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "support/FullDisk.h"
#include "support/Printers.h"

namespace {

class InterruptedSave : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Save(older)); }

    bool Save(const QString& record) const {
        Preferences store(path);
        store.SetString("configuration", record);
        return store.Save();
    }
    QString Stored() const { return Preferences(path).GetString("configuration"); }

    const QString path = PersistentDataPath() + "/preferences.json";
    // They differ in letter and length, so a cut or mixed record equals neither.
    const QString older = QString(20'000, 'o'), newer = QString(30'000, 'n');
};

TEST_F(InterruptedSave, AKillAtAnyMomentLeavesTheOldRecordOrTheNew) {
    // The fixed seed gives the same waits on every run.
    QRandomGenerator random(1);
    for (int kills = 0; kills < 200; ++kills) {
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t child = fork();
        if (child == 0) {
            Save(newer);
            // The parent waits for this close, so by then one save is done and the loop follows.
            close(saving[1]);
            while (Save(older) && Save(newer)) continue;
            // Reached only when a save fails; the child then exits normally and WIFSIGNALED is
            // false in the parent.
            _exit(EXIT_FAILURE);
        }
        char nothing = 0;
        close(saving[1]);
        // Returns 0 once both processes have closed their write ends; with the parent's own still
        // open it would block forever.
        ASSERT_EQ(read(saving[0], &nothing, 1), 0);
        close(saving[0]);
        usleep(random.bounded(5000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        ASSERT_TRUE(WIFSIGNALED(status)) << "the child was not saving";
        const QString stored = Stored();
        ASSERT_TRUE(stored == older || stored == newer)
            << "kill " << kills << " left " << stored.size() << " characters";
        // Reading it back is what the next start does; no half-made copy of the record outlives that.
        ASSERT_THAT(QDir(PersistentDataPath()).entryList(QDir::Files | QDir::Hidden),
                    testing::ElementsAre("preferences.json"))
            << "kill " << kills;
    }
}

TEST_F(InterruptedSave, AFullDiskLeavesTheOldRecord) {
    bool saved = true;
    OnAFullDisk(25'000, [&] { saved = Save(newer); });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Stored() == older);
    EXPECT_THAT(QDir(PersistentDataPath()).entryList(QDir::Files), testing::ElementsAre("preferences.json"));
}

TEST_F(InterruptedSave, DeletingAllOnAFullDiskStillLeavesNothing) {
    Preferences store(path);
    OnAFullDisk(0, [&] { store.DeleteAll(); });
    EXPECT_FALSE(Preferences(path).HasKey("configuration"));
    EXPECT_THAT(QDir(PersistentDataPath()).entryList(QDir::Files), testing::IsEmpty());
}

}  // namespace

// Files the app writes never follow a link planted in their way, never leave a partial file
// under a final name, and never replace what a "new file" write finds there; what is not a
// regular file is named for what it is; one copy of the app at a time holds a data folder.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <string>
#include <vector>

#include "engine/storage/data_folder_lock.h"
#include "engine/storage/file_descriptor.h"
#include "engine/storage/file_io.h"
#include "temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A view, not a copy: the text must outlive it. A literal passed in a call makes a temporary
// string that lasts until the call has returned.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
    // Directory entries come in no set order, so they are sorted to compare with a fixed list.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(SafeFiles, AnAtomicWriteNeverWritesThroughALinkPlantedAtTheTemporaryOrTheFinalName) {
    // Two names a temporary file might plausibly have, and the final name itself. In each case the
    // write must succeed without touching the file behind the link.
    for (const char* planted : {"shot.png.tmp", ".shot.png.tmp", "shot.png"}) {
        SCOPED_TRACE(planted);
        testing::TempDir dir;
        testing::WriteFile(dir / "victim", "keep me");
        fs::create_symlink(dir / "victim", dir / planted);
        ASSERT_TRUE(WriteFileAtomically(dir / "shot.png", Bytes("new bytes")));
        EXPECT_EQ(testing::ReadFile(dir / "victim"), "keep me");
        // ReadFile below would follow a link, so the name itself must first be shown to hold a
        // real file.
        EXPECT_FALSE(fs::is_symlink(dir / "shot.png"));
        EXPECT_EQ(testing::ReadFile(dir / "shot.png"), "new bytes");
    }
}

TEST(SafeFiles, AnAtomicWriteReplacesTheOldFileAndLeavesNoTemporaryBehind) {
    testing::TempDir dir;
    testing::WriteFile(dir / "a.png", "old");
    ASSERT_TRUE(WriteFileAtomically(dir / "a.png", Bytes("new")));
    EXPECT_EQ(testing::ReadFile(dir / "a.png"), "new");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"a.png"});
}

TEST(SafeFiles, ANewFileIsWrittenWholeOrNotAtAllAndNeverReplacesAnything) {
    testing::TempDir dir;
    const fs::path file = dir / "natal-1.png";
    NewFileResult r = WriteNewFile(file, Bytes("painting"));
    ASSERT_EQ(r.outcome, NewFileOutcome::Written) << r.why;
    EXPECT_EQ(testing::ReadFile(file), "painting");
    // Temporary files are often made readable by their owner alone; the finished picture must be
    // readable by others too.
    EXPECT_EQ((fs::status(file).permissions() & fs::perms::others_read), fs::perms::others_read);

    // Taken by a file, or by a link (even one pointing nowhere): nothing changes.
    testing::WriteFile(dir / "victim", "keep me");
    fs::create_symlink(dir / "victim", dir / "linked.png");
    // An existence check that follows links would call this name free, and a plain write would
    // then create "nowhere" through it.
    fs::create_symlink(dir / "nowhere", dir / "dangling.png");
    for (const char* name : {"natal-1.png", "linked.png", "dangling.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(WriteNewFile(dir / name, Bytes("other")).outcome, NewFileOutcome::NameTaken);
    }
    EXPECT_EQ(testing::ReadFile(file), "painting");
    EXPECT_EQ(testing::ReadFile(dir / "victim"), "keep me");
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    EXPECT_EQ(Names(dir.path()),
              (std::vector<std::string>{"dangling.png", "linked.png", "natal-1.png", "victim"}))
        << "no temporary file is left behind";

    const NewFileResult failed = WriteNewFile(dir / "no-folder" / "x.png", Bytes("x"));
    EXPECT_EQ(failed.outcome, NewFileOutcome::Failed);
    EXPECT_FALSE(failed.why.empty());
}

TEST(SafeFiles, WhatIsNotARegularFileIsNamedForWhatItIs) {
    testing::TempDir dir;
    testing::WriteFile(dir / "regular", "x");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "regular", dir / "link");
    FileDescriptor sock(::socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = (dir / "socket").string();
    // The path has to fit the address's small fixed array. Strictly less leaves room for the
    // ending zero, which comes from the zeroed address because copy() adds none.
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    socket_path.copy(address.sun_path, socket_path.size());
    ASSERT_EQ(::bind(sock.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    // An absent file gives nullopt just like a regular one, as nothing odd stands in the way. The
    // link is named as a link although it leads to a regular file, so the check must not follow
    // it.
    const std::pair<fs::path, std::optional<std::string>> cases[] = {
        {dir / "regular", std::nullopt},   {dir / "absent", std::nullopt},
        {dir / "fifo", "a FIFO"},          {dir / "socket", "a socket"},
        {"/dev/null", "a device"},         {dir / "folder", "a folder"},
        {dir / "link", "a symbolic link"},
    };
    for (const auto& [file, kind] : cases) EXPECT_EQ(NotARegularFile(file), kind) << file;
}

TEST(DataFolder, OneCopyAtATimeHoldsItAndTheLockGoesWithItsHolder) {
    testing::TempDir dir;
    // Kept in an optional so that the lock can be dropped in the middle of the test while the
    // folder stays.
    std::optional<DataFolderLock> first = DataFolderLock::Take(dir.path());
    ASSERT_EQ(first->state(), DataFolderLock::State::Ours) << first->why();
    // Both locks are taken in one process, so the lock has to belong to its holder and not to the
    // process as a whole.
    const DataFolderLock second = DataFolderLock::Take(dir.path());
    EXPECT_EQ(second.state(), DataFolderLock::State::OtherCopy);
    EXPECT_NE(second.why().find("another copy of the app"), std::string::npos) << second.why();
    first.reset();
    // `second` is still alive here, so a holder that was refused must not keep the folder from
    // others.
    EXPECT_EQ(DataFolderLock::Take(dir.path()).state(), DataFolderLock::State::Ours);
}

TEST(DataFolder, ALinkOrAFifoAtTheLockFileIsNeverOpened) {
    testing::TempDir dir;
    testing::WriteFile(dir / "victim", "keep me");
    fs::create_symlink(dir / "victim", dir / DataFolderLock::kFileName);
    const DataFolderLock linked = DataFolderLock::Take(dir.path());
    // NoLock is kept apart from OtherCopy: no lock could be taken, but that does not mean another
    // copy is running.
    EXPECT_EQ(linked.state(), DataFolderLock::State::NoLock);
    EXPECT_NE(linked.why().find("a symbolic link"), std::string::npos) << linked.why();
    EXPECT_EQ(testing::ReadFile(dir / "victim"), "keep me");

    fs::remove(dir / DataFolderLock::kFileName);
    // Opening a FIFO can wait for its other end, so a plain open here might hang the start of the
    // app.
    ASSERT_EQ(::mkfifo((dir / DataFolderLock::kFileName).c_str(), 0644), 0);
    EXPECT_EQ(DataFolderLock::Take(dir.path()).state(), DataFolderLock::State::NoLock);
}

TEST(DataFolder, AFolderThatCannotHoldTheSavesIsNamed) {
    testing::TempDir dir;
    testing::WriteFile(dir / "file", "x");
    // Neither "new" nor "data" exists yet, so both levels have to be made.
    EXPECT_EQ(DataFolderProblem(dir / "new" / "data"), std::nullopt);
    EXPECT_TRUE(fs::is_directory(dir / "new" / "data")) << "made when missing";
    EXPECT_EQ(DataFolderProblem(dir / "file"), (dir / "file").string() + " is not a folder");
    // A regular file stands where a parent folder is needed, so the folder cannot be created,
    // whatever rights the user has.
    const auto under_a_file = DataFolderProblem(dir / "file" / "data");
    ASSERT_TRUE(under_a_file);
    EXPECT_NE(under_a_file->find("cannot be made"), std::string::npos) << *under_a_file;

    EXPECT_EQ(SavesImpossibleIn(dir.path()), std::nullopt);
    // "new" is left from the check above. A file made to try out writing must be gone again.
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"file", "new"})) << "no probe left";
    // New files cannot be made in /proc even by root, so the result does not depend on who runs
    // the tests, as it would with a folder that merely lacks write permission.
    const auto proc = SavesImpossibleIn("/proc");
    ASSERT_TRUE(proc);
    EXPECT_NE(proc->find("no file can be made in /proc"), std::string::npos) << *proc;
}

}  // namespace
}  // namespace engine

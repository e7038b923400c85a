/*
 * Checks how family photo packs are kept on disk, using a new temporary folder for every test.
 * Packs are made from small one-colour photos, then listed, deleted or damaged by hand, and both
 * the listing and the files themselves are compared with what should be left. Listing does more
 * than read: it also clears away the folders of interrupted runs. The last test needs no files and
 * checks which ids count as family packs.
 */
#include "packs/photo_pack_store.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/png.h"
#include "tests/engine/storage/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using photo::PhotoPictures;

// The pictures of a photo of one colour, small enough to make packs quickly.
PhotoPictures Photo(std::uint8_t shade) {
    engine::Image image = engine::MakeImage(160, 120);
    // Four bytes make a pixel. Only red carries the shade, so the red channel alone tells which
    // photo a picture was cut from.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4)
        image.rgba[i] = shade, image.rgba[i + 1] = 90, image.rgba[i + 2] = 40,
        image.rgba[i + 3] = 255;
    return photo::CutPictures(image);
}

std::vector<PhotoPictures> Photos(int count) {
    std::vector<PhotoPictures> photos;
    // The shade wraps at 256: photo 7 gets 280 - 256 = 24. Up to 13 photos the shades still all
    // differ, and the first is 0.
    for (int i = 0; i < count; ++i) photos.push_back(Photo(std::uint8_t(40 * i)));
    return photos;
}

std::size_t FilesUnder(const fs::path& folder) {
    std::size_t n = 0;
    // With an error code a folder that does not exist gives an empty walk, and so a count of 0,
    // instead of an exception. The test of refused packs counts in a folder that may not have been
    // created.
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec)) n += e.is_regular_file();
    return n;
}

class PhotoPackStore : public ::testing::Test {
  protected:
    fs::path folder() const { return photo::PhotoPacksFolder(data.path()); }
    // Being a member, it is new for each test, which is why the first pack of a test can be
    // expected to be photos_1.
    engine::testing::TempDir data;
};

TEST_F(PhotoPackStore, APackIsKeptWholeAndListedInTheOrderPacksWereMade) {
    const auto first = photo::CreatePhotoPack(folder(), "Our pets", Photos(4));
    ASSERT_TRUE(first) << first.error();
    const auto second = photo::CreatePhotoPack(folder(), "Holiday", Photos(12));
    ASSERT_TRUE(second) << second.error();
    EXPECT_EQ(first->id, PackId("photos_1"));
    EXPECT_EQ(second->id, PackId("photos_2"));

    const auto packs = photo::ListPhotoPacks(folder());
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].name, "Our pets");
    // Photos are numbered from 1, as in the asset names.
    EXPECT_EQ(packs[0].usable, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(packs[0].problems.empty());
    EXPECT_EQ(packs[1].name, "Holiday");
    EXPECT_EQ(packs[1].usable.size(), 12u);
    // Each picture at the size the games are laid out for; the icon is the first photo's.
    auto size = [&](const char* asset) {
        return engine::ReadPngSize(photo::PhotoPackFile(folder(), first->id, asset));
    };
    // Number 4 is the last photo of this pack, so its files show that the writing went on to the
    // end.
    EXPECT_EQ(size("game_puzzle_4"), (std::pair{1024, 768}));
    EXPECT_EQ(size("game_memory_4"), (std::pair{384, 384}));
    EXPECT_EQ(size("game_memory_back"), (std::pair{384, 384}));
    EXPECT_EQ(size("pack_icon"), (std::pair{512, 512}));
    const auto icon = engine::LoadPngFile(photo::PhotoPackFile(folder(), first->id, "pack_icon"));
    ASSERT_TRUE(icon);
    // Averaging one flat colour leaves it unchanged and PNG is exact, so the red value can be
    // compared as it is. The second photo would give 40 here.
    EXPECT_EQ(engine::GetPixel(*icon, 256, 256)[0], 0);  // the first photo's shade
}

TEST_F(PhotoPackStore, TakesFourToTwelvePhotos) {
    // 3 and 13 lie just outside the limits; the limits themselves, 4 and 12, are accepted in the
    // test above.
    for (int count : {0, 3, 13}) {
        const auto pack = photo::CreatePhotoPack(folder(), "Too few or many", Photos(count));
        EXPECT_FALSE(pack) << count;
    }
    EXPECT_TRUE(photo::ListPhotoPacks(folder()).empty());
    // Counting files also finds remains that the listing would not show.
    EXPECT_EQ(FilesUnder(folder()), 0u);
}

TEST_F(PhotoPackStore, DeletingAPackLeavesNoFileOfItAndKeepsTheOthers) {
    const auto gone = photo::CreatePhotoPack(folder(), "Gone", Photos(5));
    const auto kept = photo::CreatePhotoPack(folder(), "Kept", Photos(4));
    ASSERT_TRUE(gone && kept);
    // Taken before the deletion. If the whole folder holds just this many files afterwards,
    // nothing of the deleted pack remains, not even under another folder name.
    const std::size_t keptFiles = FilesUnder(folder() / kept->id.id());
    ASSERT_TRUE(photo::DeletePhotoPack(folder(), gone->id));
    EXPECT_FALSE(fs::exists(folder() / gone->id.id()));
    EXPECT_EQ(FilesUnder(folder()), keptFiles);
    const auto packs = photo::ListPhotoPacks(folder());
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0].id, kept->id);
    // Built-in packs and made-up ids are never touched.
    EXPECT_FALSE(photo::DeletePhotoPack(folder(), PackId("natal")));
    // This id has the form of a family pack, but no such pack was made, so the deletion still
    // reports failure.
    EXPECT_FALSE(photo::DeletePhotoPack(folder(), PackId("photos_9")));
}

TEST_F(PhotoPackStore, WhatAnInterruptedRunLeftIsNeverListedAndIsCleanedAway) {
    const auto whole = photo::CreatePhotoPack(folder(), "Whole", Photos(4));
    ASSERT_TRUE(whole);
    // A creation killed half way and a deletion killed before its files went.
    for (const char* leftover : {".new-photos_2", ".gone-photos_3"}) {
        fs::create_directories(folder() / leftover);
        engine::testing::WriteFile(folder() / leftover / "game_puzzle_1.png", "half");
    }
    // No other store call stands between writing the leftovers and the checks below, so it is the
    // listing that must remove them.
    const auto packs = photo::ListPhotoPacks(folder());
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0].id, whole->id);
    EXPECT_FALSE(fs::exists(folder() / ".new-photos_2"));
    EXPECT_FALSE(fs::exists(folder() / ".gone-photos_3"));
    // The next pack takes a number none of them had.
    const auto next = photo::CreatePhotoPack(folder(), "Next", Photos(4));
    ASSERT_TRUE(next);
    // After the cleaning only photos_1 is left, so number 2 is given out.
    EXPECT_EQ(next->id, PackId("photos_2"));
}

TEST_F(PhotoPackStore, ADamagedPackKeepsWhatIsLeftAndSaysWhatIsNot) {
    const auto pack = photo::CreatePhotoPack(folder(), "Damaged", Photos(4));
    ASSERT_TRUE(pack);
    const fs::path dir = folder() / pack->id.id();
    engine::testing::WriteFile(dir / "game_puzzle_2.png", "not a picture");
    fs::remove(dir / "game_memory_4.png");
    fs::remove(dir / "pack_icon.png");
    // Cut short, its header still names the right size: the missing end gives it away.
    fs::resize_file(dir / "game_puzzle_3.png", fs::file_size(dir / "game_puzzle_3.png") / 2);
    auto packs = photo::ListPhotoPacks(folder());
    ASSERT_EQ(packs.size(), 1u);
    // A photo counts as usable only if both its puzzle and its memory picture are whole: photo 4
    // still has its puzzle picture but is left out.
    EXPECT_EQ(packs[0].usable, (std::vector<int>{1}));
    // One problem for each damaged file: puzzles 2 and 3, memory picture 4 and the icon. The
    // missing icon costs no photo.
    EXPECT_EQ(packs[0].problems.size(), 4u);
    EXPECT_EQ(packs[0].name, "Damaged");

    // Without its record the pack still shows the photos that are whole.
    engine::testing::WriteFile(dir / "pack.json", "{broken");
    packs = photo::ListPhotoPacks(folder());
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0].usable, (std::vector<int>{1}));
    EXPECT_NE(packs[0].problems.front().find("record"), std::string::npos);
}

// The id also names the pack's folder, so the whole text must match: the prefix, then a number
// from 1 up without leading zeros, sign or anything before or after it.
TEST(PhotoPackIds, OnlyPhotosAndAPlainNumberIsAFamilyPack) {
    struct Case {
        const char* id;
        bool family;
    };
    for (const Case c :
         {Case{"photos_1", true}, Case{"photos_12", true}, Case{"natal", false},
          Case{"photos_", false}, Case{"photos_0", false}, Case{"photos_01", false},
          Case{"photos_1x", false}, Case{"photos_-1", false}, Case{"../photos_1", false}})
        EXPECT_EQ(photo::IsPhotoPackId(c.id), c.family) << c.id;
}

}  // namespace

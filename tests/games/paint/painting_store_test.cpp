// The painting store: one transaction for a painting's keys, pixels back as saved, saves of
// older versions read unchanged, refusals known at once, and the list of saved paintings.
#include "games/paint/painting_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/preferences_store.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferencesStore;

// Saves, loads and lists paintings against a real SQLite preferences file, kept in a temporary
// directory that is made and removed around each fixture test. A test writes through a
// PaintingStore, or sets the raw keys by hand, and where the disk matters it opens the file again
// before reading. The fixture holds the one open store, and a PaintingStore is wrapped around it
// as needed; wrapped around a const store it can read, but refuses to save. The last test needs no
// store, since it checks only how key names are told apart.
class PaintingStoreTest : public ::testing::Test {
  protected:
    PaintingStoreTest()
        : dir(fs::temp_directory_path() /
              ("painting_store_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // A run that was cut short may have left files behind. The directory has to exist before
        // Open, because SQLite creates a missing file but not a missing directory.
        fs::remove_all(dir);
        fs::create_directories(dir);
        store = PreferencesStore::Open(file());
    }
    ~PaintingStoreTest() override {
        // Closed first, so that the file is no longer in use when its directory goes.
        store.reset();
        fs::remove_all(dir);
    }
    fs::path file() const { return dir / "preferences.db"; }
    // A store opened again, as the next start finds it.
    std::unique_ptr<PreferencesStore> Reopened() {
        // The old store closes before the new one opens, so the two never hold the file together.
        // From here on the member is null and a test must use the store returned.
        store.reset();
        return PreferencesStore::Open(file());
    }

    // The process id and the test name keep two runs, or two tests of one run, out of each other's
    // files.
    fs::path dir;
    std::unique_ptr<PreferencesStore> store;
};

// Rows from the bottom up, each pixel told apart from the others.
engine::Image Painting(int width, int height, std::uint8_t tint) {
    engine::Image im = engine::MakeImage(width, height);
    // Pixel (4, 2) becomes {160, 120, tint, 255}. Colours stay distinct only while x * 40 and y *
    // 60 fit a byte, so up to x = 6 and y = 4; anything larger wraps around.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            engine::SetPixel(im, x, y, {std::uint8_t(x * 40), std::uint8_t(y * 60), tint, 255});
    return im;
}

constexpr auto kNoon = std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} +
                       std::chrono::hours{12} + std::chrono::minutes{5};

TEST_F(PaintingStoreTest, ASaveLandsInOneCommitAndLoadsBackAsSavedOnTheNextStart) {
    const paint::SavedPainting natal3{"natal", 3};
    // Wider than high, so swapped sides would show. The thumbnail below has another size and tint,
    // so it cannot pass for the picture.
    const engine::Image pixels = Painting(5, 3, 7);
    const std::string stamps =
        R"({"stamps":[{"name":"stamp_star","pos":{"x":1,"y":2},"order":0}]})";
    // Counted before the save, so a difference of exactly one proves that the picture, stamps,
    // thumbnail and date landed together.
    const std::uint64_t commits = store->commit_count();
    EXPECT_EQ(paint::PaintingStore(*store).Save(natal3, pixels, stamps, Painting(4, 4, 9), kNoon),
              paint::SaveOutcome::Saved);
    EXPECT_EQ(store->commit_count(), commits + 1);
    EXPECT_FALSE(store->dirty());  // known on disk the moment Save returns

    auto next = Reopened();
    // Going through a const reference picks the form of PaintingStore that needs no write access.
    const paint::PaintingStore reader(std::as_const(*next));
    const paint::PaintingLoad loaded = reader.Load(natal3);
    ASSERT_TRUE(loaded.pixels);
    EXPECT_EQ(loaded.pixels->width, 5);
    EXPECT_EQ(loaded.pixels->rgba, pixels.rgba);  // the bottom row stays the bottom row
    EXPECT_EQ(loaded.stamps, stamps);
    EXPECT_TRUE(loaded.problem.empty());
    const auto thumb = reader.LoadThumbnail(natal3);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->rgba, Painting(4, 4, 9).rgba);
    EXPECT_EQ(next->GetString("natal_game_paint_3_saved_at"), "2026-12-24T12:05:00Z");
    // A neighbouring number of the same pack must not pick up anything of painting 3.
    EXPECT_FALSE(reader.Has({"natal", 4}));
    EXPECT_FALSE(reader.Load({"natal", 4}).stored());
}

TEST_F(PaintingStoreTest, ASaveWrittenByAnEarlierVersionLoadsUnchanged) {
    // The three keys as every earlier version wrote them, and nothing else.
    const engine::Image pixels = Painting(3, 2, 200);
    store->SetString("verao_game_paint_12", paint::EncodeStoredPicture(pixels));
    store->SetString("verao_game_paint_12_paint_stamps", R"({"stamps":[]})");
    store->SetString("verao_game_paint_12_thumb", paint::EncodeStoredPicture(Painting(2, 2, 1)));
    ASSERT_TRUE(store->Save());
    auto next = Reopened();
    const paint::PaintingStore reader(std::as_const(*next));
    const paint::PaintingLoad loaded = reader.Load({"verao", 12});
    ASSERT_TRUE(loaded.pixels);
    EXPECT_EQ(loaded.pixels->rgba, pixels.rgba);
    EXPECT_EQ(loaded.stamps, R"({"stamps":[]})");
    // Three keys were written but they are one painting; the stamps and thumbnail keys must not be
    // listed as paintings of their own.
    ASSERT_EQ(reader.List().size(), 1u);
    EXPECT_EQ(reader.List()[0].painting, (paint::SavedPainting{"verao", 12}));
    EXPECT_EQ(reader.List()[0].savedAt, "");  // no date was kept then
}

TEST_F(PaintingStoreTest, BrokenStoredPixelsAreAProblemAndTheStampsStillLoad) {
    // The first text fails as Base64. "AAAA" passes as Base64, so it gets as far as the PNG check
    // and is refused there with another reason.
    struct Case {
        const char* stored;
        const char* problem;
    } cases[] = {{"%%% not base64", "not Base64 text"},
                 {"AAAA", "not a PNG image"},
                 {"", "not a PNG image"}};
    for (const Case& c : cases) {
        store->SetString("amigos_game_paint_1", c.stored);
        store->SetString("amigos_game_paint_1_paint_stamps", "{}");
        store->SetString("amigos_game_paint_1_thumb", c.stored);
        const paint::PaintingStore reader(std::as_const(*store));
        const paint::PaintingLoad loaded = reader.Load({"amigos", 1});
        EXPECT_FALSE(loaded.pixels) << c.stored;
        // A painting whose pixels are broken still counts as stored, which tells it apart from one
        // that was never saved.
        EXPECT_TRUE(loaded.stored()) << c.stored;
        EXPECT_EQ(loaded.problem, c.problem) << c.stored;
        EXPECT_EQ(loaded.stamps, "{}") << c.stored;
        std::string why;
        EXPECT_FALSE(reader.LoadThumbnail({"amigos", 1}, &why)) << c.stored;
        EXPECT_EQ(why, c.problem) << c.stored;
    }
}

TEST_F(PaintingStoreTest, ASaveThatCannotLandSaysSoAtOnceAndTheLastSaveStays) {
    // The stamps text marks each attempt, "first" to "fourth", so the load at the end tells which
    // save is on disk.
    const paint::SavedPainting p{"natal", 1};
    ASSERT_EQ(paint::PaintingStore(*store).Save(p, Painting(2, 2, 1), "first", Painting(2, 2, 1)),
              paint::SaveOutcome::Saved);

    // A picture that cannot be encoded writes none of the keys.
    EXPECT_EQ(paint::PaintingStore(*store).Save(p, engine::Image{}, "second", Painting(2, 2, 2)),
              paint::SaveOutcome::NotEncoded);
    // A refused save must leave nothing pending, or a later commit of some other setting would
    // write it out.
    EXPECT_FALSE(store->dirty());
    // A store opened for reading only refuses.
    EXPECT_EQ(paint::PaintingStore(std::as_const(*store))
                  .Save(p, Painting(2, 2, 3), "third", Painting(2, 2, 3)),
              paint::SaveOutcome::NotWritten);
    EXPECT_FALSE(store->dirty());

    // Another program holds the file: the commit is refused, and Save knows it before it returns.
    store.reset();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once rather than at the first write, so it is already held when
    // the store opens.
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    // The zero lock wait has the commit refused straight away instead of waiting for a lock that
    // this same thread holds.
    store = PreferencesStore::Open(file(), {.lock_wait = {}});
    EXPECT_EQ(paint::PaintingStore(*store).Save(p, Painting(2, 2, 4), "fourth", Painting(2, 2, 4)),
              paint::SaveOutcome::NotWritten);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // The lock is gone by now, so a fourth save still pending could land while the store closes.
    // Reading "first" shows that it did not.
    auto next = Reopened();
    EXPECT_EQ(paint::PaintingStore(std::as_const(*next)).Load(p).stamps, "first");
}

TEST_F(PaintingStoreTest, TheListHoldsEveryPaintingOnceByPackThenNumber) {
    const engine::Image im = Painting(2, 2, 5);
    paint::PaintingStore paintings(*store);
    // Saved out of order on purpose. Sorted as text, natal 10 would come before natal 2; sorted by
    // number it comes after.
    for (const paint::SavedPainting& p :
         {paint::SavedPainting{"natal", 10}, paint::SavedPainting{"amigos", 2},
          paint::SavedPainting{"natal", 2}})
        ASSERT_EQ(paintings.Save(p, im, "{}", im, kNoon), paint::SaveOutcome::Saved);
    // Neither a plain setting nor another game's key with the same pack and number may add to the
    // three entries.
    store->SetInt("rateTryCount", 3);
    store->SetString("natal_game_puzzle_2", "not a painting");
    const auto list = paintings.List();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].painting, (paint::SavedPainting{"amigos", 2}));
    EXPECT_EQ(list[1].painting, (paint::SavedPainting{"natal", 2}));
    EXPECT_EQ(list[2].painting, (paint::SavedPainting{"natal", 10}));
    EXPECT_EQ(list[2].savedAt, "2026-12-24T12:05:00Z");
}

TEST(PaintingKeys, OnlyAPaintingsOwnKeyNamesIt) {
    // "my_pack" holds an underscore itself, so the key cannot simply be split at the first one.
    // "03" is refused because painting 3 already has the key ending in "_3", and 99999999999 does
    // not fit a 32-bit number.
    struct Case {
        const char* key;
        std::optional<paint::SavedPainting> painting;
    } cases[] = {
        {"natal_game_paint_3", paint::SavedPainting{"natal", 3}},
        {"my_pack_game_paint_12", paint::SavedPainting{"my_pack", 12}},
        {"natal_game_paint_3_thumb", std::nullopt},
        {"natal_game_paint_3_paint_stamps", std::nullopt},
        {"natal_game_paint_3_saved_at", std::nullopt},
        {"natal_game_paint_", std::nullopt},
        {"natal_game_paint_03", std::nullopt},
        {"natal_game_paint_-3", std::nullopt},
        {"natal_game_paint_99999999999", std::nullopt},
        {"_game_paint_1", std::nullopt},
        {"AppPrefsVersion", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paint::PaintingOfKey(c.key), c.painting) << c.key;
        // For a key that names a painting the way back must give the same text, or saving and
        // listing would disagree.
        if (c.painting) {
            EXPECT_EQ(paint::SaveKeysFor(*c.painting).painting, c.key);
        }
    }
}

}  // namespace

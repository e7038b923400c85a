// Paintings written as pictures: the CPU composition (paper, painting, outlines, stamps), the
// file names, a second export beside the first without touching it, and folders that cannot
// be written.
#include "games/paint/painting_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/png.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/resources.h"
#include "games/paint/game_paint_canvas.h"
#include "games/paint/paint_pixels.h"
#include "games/paint/paint_save.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so that two exports can be compared byte for byte. A file
// that can't be opened gives an empty vector, so check that an export was written before comparing
// it.
std::vector<char> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PaintingCompose, PaperPaintingOutlinesThenStampsInOrder) {
    // 4 x 1: a painted pixel, an outline, an unpainted one, one outside the drawing.
    engine::Image picture = engine::MakeImage(4, 1);
    // Alpha carries the meaning: 255 is paintable, 100 is outline and 0 lies outside the drawing.
    const std::uint8_t alpha[4] = {255, 100, 255, 0};
    for (int x = 0; x < 4; ++x) engine::SetPixel(picture, x, 0, {255, 255, 255, alpha[x]});
    engine::Image painting = engine::MakeImage(4, 1);
    painting.rgba = paint::UnpaintedPixels(picture);
    engine::SetPixel(painting, 0, 0, {200, 10, 10, 255});
    const engine::Image plain = paint::ComposePainting(painting, picture, {});
    EXPECT_EQ(engine::GetPixel(plain, 0, 0), (engine::Rgba{200, 10, 10, 255}));
    EXPECT_EQ(engine::GetPixel(plain, 1, 0), paint::kLineInk) << "the outline over the paint";
    EXPECT_EQ(engine::GetPixel(plain, 2, 0), paint::kPaper);
    EXPECT_EQ(engine::GetPixel(plain, 3, 0), paint::kPaper) << "outside the drawing: paper";

    // Two opaque one-pixel stamps over the same pixel: the later one shows.
    engine::Image green = engine::MakeImage(1, 1), blue = engine::MakeImage(1, 1);
    green.rgba = {0, 255, 0, 255};
    blue.rgba = {0, 0, 255, 255};
    // The position is the stamp's centre, so (1.5, 0.5) puts a one-pixel stamp exactly on pixel 1.
    // The entries point at the images, which must outlive the call.
    const paint::PlacedStamp stamps[] = {{&green, {1.5f, 0.5f}, {1, 1}},
                                         {&blue, {1.5f, 0.5f}, {1, 1}},
                                         {&green, {3.5f, 0.5f}, {1, 1}}};
    const engine::Image stamped = paint::ComposePainting(painting, picture, stamps);
    // Pixel 1 is an outline, so this also shows that stamps go above the line ink, not only above
    // the paint.
    EXPECT_EQ(engine::GetPixel(stamped, 1, 0), (engine::Rgba{0, 0, 255, 255}));
    // Stamps are not limited to the drawing: pixel 3 has alpha 0 in the picture and still takes
    // the green.
    EXPECT_EQ(engine::GetPixel(stamped, 3, 0), (engine::Rgba{0, 255, 0, 255}));
    EXPECT_EQ(engine::GetPixel(stamped, 0, 0), (engine::Rgba{200, 10, 10, 255})) << "untouched";
}

TEST(PaintingFileNames, NamedByPackPictureAndDateThenNumbered) {
    const paint::SavedPainting p{"natal", 3};
    // The first file carries no number; the suffix starts at 2.
    EXPECT_EQ(paint::PaintingFileName(p, "2026-12-25", 1), "natal-3-2026-12-25.png");
    EXPECT_EQ(paint::PaintingFileName(p, "2026-12-25", 2), "natal-3-2026-12-25-2.png");
    // Only the length can be checked, as the date changes daily: a form like 2026-12-25 has ten
    // characters.
    EXPECT_EQ(paint::TodayForFileNames().size(), 10u);
}

// Gives each test an empty scratch folder, the real content and a store held in memory, so nothing
// saved by one test reaches the next.
class PaintingExportTest : public ::testing::Test {
  protected:
    PaintingExportTest()
        : dir(fs::temp_directory_path() / ("pp-export-" + std::to_string(::getpid()))),
          content(PLAYPACKS_CONTENT_DIR),
          store(engine::PreferencesStore::OpenInMemory()) {
        // Clears what an interrupted run with the same process id may have left; a missing folder
        // is not an error here.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~PaintingExportTest() override { fs::remove_all(dir); }

    // natal picture 2 with its sky painted and a star stamp in the middle.
    void SavePainting() {
        const auto picture = content.LoadImage("packs/natal/game_paint_2");
        // A failed ASSERT returns from this helper only, not from the test that called it, and it
        // needs a function that returns void.
        ASSERT_TRUE(picture);
        engine::Image painting = engine::MakeImage(picture->width, picture->height);
        painting.rgba = paint::UnpaintedPixels(*picture);
        const auto mask = paint::BuildMask(*picture);
        // The first pixel clear of any outline on the row a quarter up, away from the stamp.
        const int y = painting.height / 4;
        int x = 0;
        while (x < painting.width && engine::GetPixel(*picture, x, y)[3] != 255) ++x;
        filled = {x, y};
        // Guards the tests that follow: if the row had no clear pixel, x would equal the width,
        // and a fill that reached no row must stop the setup here.
        ASSERT_GT(paint::SpanFiller()
                      .Fill(painting.rgba, mask, painting.width, painting.height, x, y,
                            {250, 120, 20, 255})
                      .last,
                  -1);
        const paint::SaveKeys keys = paint::SaveKeysFor("natal", 2);
        store->SetString(keys.painting, paint::EncodeStoredPicture(painting));
        StampArray stamps;
        // Stamp positions count from the middle of the sheet, so (0, 0) is the centre.
        stamps.stamps.emplace_back("stamp_star", engine::Vec3{0, 0, 0}, 0);
        store->SetString(keys.stamps, StampArrayToJson(stamps));
        // Kept so that a test can compose the same painting without its stamps and compare.
        expected = painting;
    }

    fs::path dir;
    engine::Resources content;
    std::unique_ptr<engine::PreferencesStore> store;
    engine::Image expected;
    // The pixel where the fill began, whose colour the export must still show.
    struct {
        int x = 0, y = 0;
    } filled;
};

TEST_F(PaintingExportTest, WritesEachSavedPaintingFullSizeAndNeverOverwrites) {
    SavePainting();
    const fs::path out = dir / "playpacks";
    paint::PaintingExport first(content, *store, out, "2026-12-25");
    // The fixture makes only dir, so playpacks does not exist until this call. Passing nullptr
    // means no reason is wanted on failure.
    ASSERT_TRUE(first.OpenFolder(nullptr)) << "the folder is made";
    EXPECT_EQ(first.total(), 1u) << "only the saved one";
    first.WriteAll();
    // This must be an ASSERT, because the next lines index into the list.
    ASSERT_EQ(first.written().size(), 1u);
    EXPECT_EQ(first.failed(), 0u);
    const fs::path file = first.written()[0];
    EXPECT_EQ(file, out / "natal-2-2026-12-25.png");
    const auto image = engine::LoadPngFile(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, expected.width);
    EXPECT_EQ(image->height, expected.height);
    // The star sits at the centre, over the painting; the filled region keeps its colour.
    const engine::Rgba centre = engine::GetPixel(*image, image->width / 2, image->height / 2);
    // Composes the same painting with no stamps. The rest of the input is equal, so a different
    // centre pixel can only come from the star.
    const engine::Rgba unstamped = engine::GetPixel(
        paint::ComposePainting(expected, *content.LoadImage("packs/natal/game_paint_2"), {}),
        image->width / 2, image->height / 2);
    EXPECT_NE(centre, unstamped) << "the stamp is in the picture";
    // PNG is lossless, so the fill colour must come back exactly.
    EXPECT_EQ(engine::GetPixel(*image, filled.x, filled.y), (engine::Rgba{250, 120, 20, 255}));

    const std::vector<char> before = Bytes(file);
    // Same folder, same date and same store, so the plain name is already taken and the number 2
    // has to be added.
    paint::PaintingExport second(content, *store, out, "2026-12-25");
    ASSERT_TRUE(second.OpenFolder(nullptr));
    second.WriteAll();
    ASSERT_EQ(second.written().size(), 1u);
    EXPECT_EQ(second.written()[0], out / "natal-2-2026-12-25-2.png");
    EXPECT_EQ(Bytes(file), before) << "the first file is untouched";
    // Equal bytes also mean that the file holds nothing that varies from one export to the next,
    // such as a time of writing.
    EXPECT_EQ(Bytes(second.written()[0]), before) << "the same painting, written again beside it";
}

TEST_F(PaintingExportTest, FoldersThatCannotBeWrittenAreRefusedAndBadSavesSkipped) {
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // exports below meet it.
    std::ofstream(dir / "a-file") << "x";
    std::string why;
    paint::PaintingExport onFile(content, *store, dir / "a-file", "d");
    EXPECT_FALSE(onFile.OpenFolder(&why));
    EXPECT_NE(why.find("a-file"), std::string::npos) << why;
    // Here the parent is a regular file, so the folder can't be created at all; above, the path
    // itself was the file.
    paint::PaintingExport under(content, *store, dir / "a-file" / "inside", "d");
    EXPECT_FALSE(under.OpenFolder(&why));

    store->SetString(paint::SaveKeysFor("natal", 1).painting, "%%% not base64");
    paint::PaintingExport job(content, *store, dir / "out", "d");
    ASSERT_TRUE(job.OpenFolder(nullptr));
    // A save counts towards the total before it is decoded, so a damaged one turns up in failed()
    // instead of vanishing from the count.
    EXPECT_EQ(job.total(), 1u);
    job.WriteAll();
    EXPECT_EQ(job.failed(), 1u);
    EXPECT_TRUE(job.written().empty());
    EXPECT_TRUE(fs::is_empty(dir / "out")) << "nothing half-written is left";
}

TEST_F(PaintingExportTest, StampsAtNoPlaceAreLeftOutAndOthersAreClippedToTheSheet) {
    SavePainting();
    const paint::SaveKeys keys = paint::SaveKeysFor("natal", 2);
    // The centre star, and one over the top left corner, partly off the sheet.
    const std::string sane = R"({"name":"stamp_star","pos":{"x":0,"y":0},"order":0},)"
                             R"({"name":"stamp_star","pos":{"x":-890,"y":890},"order":3})";
    // Replaces the stamps that SavePainting stored; the painting itself stays.
    store->SetString(keys.stamps, "{\"stamps\":[" + sane + "]}");
    paint::PaintingExport plain(content, *store, dir / "plain", "d");
    ASSERT_TRUE(plain.OpenFolder(nullptr));
    plain.WriteAll();
    ASSERT_EQ(plain.written().size(), 1u);

    // Far off, near the largest float, and the sane ones among them.
    store->SetString(keys.stamps,
                     R"({"stamps":[{"name":"stamp_star","pos":{"x":1e10,"y":0},"order":1},)"
                     R"({"name":"stamp_star","pos":{"x":0,"y":-3e38},"order":2},)"
                     R"({"name":"stamp_star","pos":{"x":-1e30,"y":-1e30},"order":4},)" +
                         sane + "]}");
    // Must exist before the export runs, to catch its warnings.
    engine::LogCapture log;
    paint::PaintingExport absurd(content, *store, dir / "absurd", "d");
    ASSERT_TRUE(absurd.OpenFolder(nullptr));
    absurd.WriteAll();
    ASSERT_EQ(absurd.written().size(), 1u);
    // Both counts are unsigned, so a sum of 0 means each is 0: a stamp left out for its position
    // does not make the painting incomplete.
    EXPECT_EQ(absurd.failed() + absurd.incomplete(), 0u) << "the painting as the screen shows it";
    // The absurd stamps have orders 1, 2 and 4, mixed in with the sane 0 and 3, and dropping them
    // must leave the same file, byte for byte.
    EXPECT_EQ(Bytes(absurd.written()[0]), Bytes(plain.written()[0]));
    int warned = 0;
    for (const auto& line : log.lines())
        warned += line.text.find("at no place on the sheet") != std::string::npos;
    // One warning for each stamp left out.
    EXPECT_EQ(warned, 3);

    // The limit is inclusive: 1800 passes in either direction and 1801 fails. One bad coordinate
    // is enough to refuse a position, and NaN and infinity are refused too.
    const engine::Vec2 cases[] = {{0, 0},      {900, -900},        {-1800, 1800}, {1801, 0},
                                  {0, -1e10f}, {std::nanf(""), 0}, {0, INFINITY}};
    const bool sanes[] = {true, true, true, false, false, false, false};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(paint::IsSaneStampPosition(cases[i]), sanes[i]) << i;
}

TEST_F(PaintingExportTest, EverySavedPaintingIsWrittenEvenWithoutItsPackAndTheCountSaysSo) {
    SavePainting();
    // The size is free to choose, because no picture in the content belongs to this painting.
    engine::Image red = engine::MakeImage(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) engine::SetPixel(red, x, y, {220, 0, 0, 255});
    store->SetString(paint::SaveKeysFor("gone", 4).painting, paint::EncodeStoredPicture(red));
    store->SetString(paint::SaveKeysFor("gone", 4).stamps,
                     R"({"stamps":[{"name":"stamp_none","pos":{"x":0,"y":0},"order":0}]})");
    // A stored name that would reach outside the folder, as a file name.
    store->SetString(paint::SaveKeysFor("../up", 1).painting, paint::EncodeStoredPicture(red));
    engine::LogCapture log;
    paint::PaintingExport job(content, *store, dir / "out", "d");
    ASSERT_TRUE(job.OpenFolder(nullptr));
    // The three are natal 2, gone 4 and ../up 1; the total comes from the store, not from the
    // packs in the content.
    EXPECT_EQ(job.total(), 3u);
    job.WriteAll();
    EXPECT_EQ(job.written().size(), 3u);
    // Incomplete paintings are still written and are not failures. The one from gone lacks both
    // its picture and its stamp but counts once; ../up is the other.
    EXPECT_EQ(job.incomplete(), 2u);
    EXPECT_EQ(job.failed(), 0u);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir / "out")) names.push_back(e.path().filename());
    // Directory iteration has no set order, so the names are sorted before comparing. An
    // underscore sorts before lower-case letters, which puts ___up first.
    std::sort(names.begin(), names.end());
    // Both dots and the slash of ../up each become an underscore, so the name can't lead out of
    // the folder.
    EXPECT_EQ(names, (std::vector<std::string>{"___up-1-d.png", "gone-4-d.png", "natal-2-d.png"}));
    // This is where out/../up-1-d.png would have landed.
    EXPECT_FALSE(fs::exists(dir / "up-1-d.png"));
    const auto gone = engine::LoadPngFile(dir / "out" / "gone-4-d.png");
    ASSERT_TRUE(gone);
    EXPECT_EQ(engine::GetPixel(*gone, 10, 10), (engine::Rgba{220, 0, 0, 255})) << "no outlines";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "the picture of gone picture 4 (packs/gone/game_paint_4) is missing "
                             "from the content; it is written without its outlines"));
    // The unknown stamp is reported by name and left out, while the painting under it is still
    // saved.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"stamp_none\" the content lacks"));
}

}  // namespace

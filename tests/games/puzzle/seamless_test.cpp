// The solved board drawn by the real shader, read back as pixels: at every piece count the
// placed pieces show the picture exactly as the picture itself is drawn there, with no seam,
// gap or leftover outline between neighbours.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "../../engine/render/gl_test_context.h"
#include "engine/render/texture.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_image.h"
#include "games/puzzle/puzzle_size_choice.h"
#include "puzzle_fixture.h"

namespace {

// Screen pixels from (x0, y0) up to, not including, (x1, y1); y counts from the bottom.
struct Box {
    int x0, y0, x1, y1;
};

class SolvedPuzzleDrawn : public PuzzleTest {
  protected:
    // The board (1600 x 1200 units) one texel to a pixel: no filtering to tell the two apart.
    // Wide enough that even twenty pieces wait beside the board at its full size.
    static constexpr int kWidth = 2600, kHeight = 1311;

    void SetUp() override {
        context_ = std::make_unique<engine::test::GlContext>(64, 64);
        if (!context_->ok()) GTEST_SKIP() << context_->error;
        gl_ = engine::GlRenderer::Create();
        ASSERT_TRUE(gl_) << "GlRenderer::Create failed with a current context";
        runtime.app().Lend<engine::Renderer>(gl_.get());
        SetScreen(kWidth, kHeight);
        Step();
    }
    void TearDown() override {
        runtime.app().Lend<engine::Renderer>(&renderer);
        gl_.reset();  // GL objects go while the context is current
        context_.reset();
    }

    // The frame as it stands, drawn off screen.
    engine::Image Shot() {
        engine::DrawList list;
        engine::CollectFrame(runtime, list);
        engine::RenderTexture target(kWidth, kHeight);
        gl_->DrawToTarget(list, target);
        return gl_->ReadPixels(target);
    }

    // The board's pixels, a few in from its edge where the frame's antialiasing ends.
    Box BoardBox(const GamePuzzle& board) const {
        engine::Vec3 c[4];
        board.boardContainer->GetWorldCorners(c);
        const engine::Vec2 a = camera.WorldToScreenPoint(c[0]), b = camera.WorldToScreenPoint(c[2]);
        return {int(a.x) + 3, int(a.y) + 3, int(b.x) - 3, int(b.y) - 3};
    }

  private:
    std::unique_ptr<engine::test::GlContext> context_;
    std::unique_ptr<engine::GlRenderer> gl_;
};

// How far the two ways of drawing the picture may differ at a sharp edge, per channel.
constexpr int kFiltering = 48;

// Pixels of `shot` inside the box that match no pixel of `picture` around them: the two are
// drawn through different meshes, so edges inside the picture may land a fraction of a pixel
// apart, but a gap, an outline or a piece out of place matches nothing near it.
int PixelsOff(const engine::Image& shot, const engine::Image& picture, const Box& box,
              std::string& first) {
    int off = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const engine::Rgba a = engine::GetPixel(shot, x, y);
            int best = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const engine::Rgba b = engine::GetPixel(picture, x + dx, y + dy);
                    int most = 0;
                    for (int i = 0; i < 3; ++i) most = std::max(most, std::abs(a[i] - b[i]));
                    best = std::min(best, most);
                }
            if (best <= kFiltering) continue;
            if (off++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") by " +
                        std::to_string(best);
        }
    return off;
}

TEST_F(SolvedPuzzleDrawn, EveryCountsSolvedBoardIsThePictureWithoutASeam) {
    for (puzzle::PieceCount count : puzzle::kPieceCounts) {
        SCOPED_TRACE(puzzle::PiecesIn(count));
        GamePuzzle* board = OpenPuzzle(count, 1);
        ASSERT_NE(board, nullptr);
        for (const auto& piece : board->pieces) Place(*piece);
        // The celebration's particles would cover the picture in one shot and not the other.
        board->matchParticle->object().SetActive(false);
        board->endParticle->object().SetActive(false);
        // Under the pieces a loud colour, so any gap between them shows.
        auto* paper =
            board->boardContainer->object().Find("Paper")->GetBehaviour<engine::UIImage>();
        paper->SetColor({1, 0, 1, 1});
        board->boardPicture->SetColor(engine::Color::Clear());
        const engine::Image solved = Shot();
        for (const auto& piece : board->pieces) piece->object().SetActive(false);
        board->boardPicture->SetColor(engine::Color::White());
        const engine::Image picture = Shot();

        const Box box = BoardBox(*board);
        ASSERT_GT(box.x1 - box.x0, 200);
        ASSERT_GT(box.y1 - box.y0, 150);
        std::set<int> colours;  // a real picture was drawn, not an empty frame twice
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                const engine::Rgba b = engine::GetPixel(picture, x, y);
                colours.insert(b[0] << 16 | b[1] << 8 | b[2]);
            }
        EXPECT_GT(colours.size(), 200u);
        int gaps = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                const engine::Rgba a = engine::GetPixel(solved, x, y);
                gaps += a[0] > 240 && a[1] < 15 && a[2] > 240;
            }
        EXPECT_EQ(gaps, 0) << "pixels between the pieces";
        std::string first;
        EXPECT_EQ(PixelsOff(solved, picture, box, first), 0) << "first at " << first;

        // The comparison sees an outline left between two placed neighbours.
        for (const auto& piece : board->pieces) piece->object().SetActive(true);
        board->boardPicture->SetColor(engine::Color::Clear());
        PuzzleMeshOverride& side = *board->pieces[0]->sides[2];
        side.border = 0.3f;
        side.image()->SetSprite(board->pieceBorder);  // the straight side with its outline
        EXPECT_GT(PixelsOff(Shot(), picture, box, first), 100);

        StepSeconds(2.5f);
        EXPECT_EQ(ScreenName(), "PuzzleEnd");
        controller->currentScreen()->ChangeScreen(ScreenExit::Back);
        StepSeconds(0.7f);
    }
}

}  // namespace

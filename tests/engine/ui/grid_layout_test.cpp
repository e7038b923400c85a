/*
 * Checks where a grid puts its children and when it bothers to arrange them again. The fixture
 * makes one 400 × 300 container with five children, and tests change settings or children, run
 * UpdateLayout and read the results. Positions can be compared in world space because the
 * container is centred on the world origin.
 */
#include "engine/ui/grid_layout.h"

#include "ui_fixture.h"

namespace engine::test {
namespace {

// One set of grid settings and the expected result. The count is 0 where the constraint is
// Flexible, since the columns then come from the width; fromRight comes last so that left-to-right
// cases can omit it.
struct GridCase {
    const char* name;
    GridLayout::Constraint constraint;
    int count;
    TextAnchor alignment;
    std::vector<Vec2> positions;  // centres of children 0..4
    bool fromRight = false;
};

class GridTest : public UITest {
  protected:
    GridTest() : container(Centered(*rootObject, {0, 0}, {400, 300}, "grid")) {
        grid = &container.object().AddBehaviour<GridLayout>();
        grid->cellSize = {100, 100};
        grid->spacing = {10, 10};
        // Children start at 1 × 1, so finding them at 100 × 100 shows that the grid set their
        // size.
        for (int i = 0; i < 5; ++i)
            children.push_back(&Centered(container.object(), {0, 0}, {1, 1}));
    }
    RectTransform& container;
    GridLayout* grid = nullptr;
    std::vector<RectTransform*> children;
};

// Four columns would need 4 × 100 + 3 × 10 = 430 units, so three fit in 400. From the upper left
// the first centre is (-200 + 50, 150 - 50) = (-150, 100), and each step is 110. Centred, the 320
// × 210 block starts at (-160 + 50, 105 - 50) = (-110, 55), and a short last row keeps to the
// block's starting side. Two columns need three rows, 320 units, and run past the bottom.
TEST_F(GridTest, ArrangesChildrenInSiblingOrder) {
    const GridCase cases[] = {
        {"fit, upper left",
         GridLayout::Constraint::Flexible,
         0,
         TextAnchor::UpperLeft,
         {{-150, 100}, {-40, 100}, {70, 100}, {-150, -10}, {-40, -10}}},
        {"fit, centred",
         GridLayout::Constraint::Flexible,
         0,
         TextAnchor::MiddleCenter,
         {{-110, 55}, {0, 55}, {110, 55}, {-110, -55}, {0, -55}}},
        {"two columns",
         GridLayout::Constraint::FixedColumnCount,
         2,
         TextAnchor::UpperLeft,
         {{-150, 100}, {-40, 100}, {-150, -10}, {-40, -10}, {-150, -120}}},
        // Right to left: rows fill from the right and the block keeps to the right.
        {"fit, upper left, from the right",
         GridLayout::Constraint::Flexible,
         0,
         TextAnchor::UpperLeft,
         {{150, 100}, {40, 100}, {-70, 100}, {150, -10}, {40, -10}},
         true},
        {"fit, centred, from the right",
         GridLayout::Constraint::Flexible,
         0,
         TextAnchor::MiddleCenter,
         {{110, 55}, {0, 55}, {-110, 55}, {110, -55}, {0, -55}},
         true},
    };
    // All cases share one grid, so each also needs the changed settings to be noticed by the next
    // UpdateLayout.
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        grid->fillFromRight = c.fromRight;
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->childAlignment = c.alignment;
        UpdateLayout(runtime);
        for (int i = 0; i < 5; ++i) {
            ExpectNear(children[i]->object().position().xy(), c.positions[i]);
            ExpectNear(children[i]->sizeOffset(), {100, 100});
        }
    }
}

TEST_F(GridTest, RearrangesOnlyWhenChildrenOrSettingsChange) {
    UpdateLayout(runtime);
    UpdateLayout(runtime);
    EXPECT_EQ(grid->arrangeCount(), 1);
    EXPECT_EQ(grid->columns(), 3);

    children[0]->object().SetActive(false);  // the rest move up one place
    UpdateLayout(runtime);
    EXPECT_EQ(grid->arrangeCount(), 2);
    ExpectNear(children[1]->object().position().xy(), {-150, 100});

    // The children vector keeps creation order while the grid follows sibling order: now 4, the
    // inactive 0, then 1, so child 1 gets the second cell.
    children[4]->object().SetAsFirstSibling();
    UpdateLayout(runtime);
    ExpectNear(children[4]->object().position().xy(), {-150, 100});
    ExpectNear(children[1]->object().position().xy(), {-40, 100});

    Centered(container.object(), {0, 0}, {1, 1});  // a new child takes the next cell
    container.SetSizeOffset({500, 300});           // now four columns fit
    UpdateLayout(runtime);
    EXPECT_EQ(grid->columns(), 4);
    // Adding a child and resizing before a single update cost one arrangement together: first
    // layout, deactivation, reorder, then this one.
    EXPECT_EQ(grid->arrangeCount(), 4);
}

}  // namespace
}  // namespace engine::test

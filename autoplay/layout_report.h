#pragma once
// What the layout check measured on each screen and popup, in screen pixels (origin bottom-left),
// written as JSON (--layout-report) so that a script can check a size without a screenshot.
#include <string>
#include <vector>

namespace layout_report {

struct Box {
    float x = 0, y = 0, width = 0, height = 0;
};

struct Control {
    std::string kind;  // "button", "toggle" or "control"
    std::string name;  // path from the screen's root
    Box rect;
    bool grownUps = false;  // in a grown-ups' popup, held to their floor
    float floor = 0;        // the smallest side it may have, pixels
};

struct Text {
    std::string name;
    std::string text;
    Box box;          // the text's rectangle
    float drawn = 0;  // the font size shown, pixels
    float floor = 0;  // the smallest it may be, pixels
    int lines = 0;
};

struct Grid {
    std::string name;
    int rows = 0, columns = 0;
};

// A piece of play (a card, a waiting jigsaw piece, the board) as far as its drawing reaches.
struct Piece {
    std::string name;
    Box box;
};

struct Screen {
    std::string name;  // the screen or popup, with the size ("Home 412x915")
    std::vector<Control> controls;
    std::vector<Text> texts;
    std::vector<Grid> grids;
    std::vector<Piece> pieces;
};

// The screens as one JSON document: {"screens": [{"name", "controls": [...], ...}]}.
std::string ToJson(const std::vector<Screen>& screens);
// Writes it; false (logged) when the file cannot be written.
bool Write(const std::vector<Screen>& screens, const std::string& path);

}  // namespace layout_report

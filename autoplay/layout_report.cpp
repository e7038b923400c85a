/*
 * Turns the measured screens into one JSON text and writes it to a file. Write builds the whole
 * text through ToJson, so the file holds a single object whose list of screens keeps the order
 * given.
 */
#include "autoplay/layout_report.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/json.h"

namespace layout_report {
namespace {

engine::OrderedJson BoxJson(const Box& b) {
    return {{"x", b.x}, {"y", b.y}, {"width", b.width}, {"height", b.height}};
}

}  // namespace

std::string ToJson(const std::vector<Screen>& screens) {
    engine::OrderedJson all = engine::OrderedJson::array();
    for (const Screen& s : screens) {
        // Made as arrays from the start, so a kind the screen has none of is written as an empty
        // list.
        engine::OrderedJson controls = engine::OrderedJson::array(),
                            texts = engine::OrderedJson::array(),
                            grids = engine::OrderedJson::array(),
                            pieces = engine::OrderedJson::array();
        for (const Control& c : s.controls)
            controls.push_back({{"kind", c.kind},
                                {"name", c.name},
                                {"rect", BoxJson(c.rect)},
                                {"grown_ups", c.grownUps},
                                {"floor", c.floor}});
        for (const Text& t : s.texts)
            texts.push_back({{"name", t.name},
                             {"text", t.text},
                             {"box", BoxJson(t.box)},
                             {"drawn_size", t.drawn},
                             {"floor", t.floor},
                             {"lines", t.lines}});
        for (const Grid& g : s.grids)
            grids.push_back({{"name", g.name}, {"rows", g.rows}, {"columns", g.columns}});
        for (const Piece& p : s.pieces)
            pieces.push_back({{"name", p.name}, {"box", BoxJson(p.box)}});
        all.push_back({{"name", s.name},
                       {"controls", controls},
                       {"texts", texts},
                       {"grids", grids},
                       {"pieces", pieces}});
    }
    return engine::DumpJson(engine::OrderedJson{{"screens", all}});
}

bool Write(const std::vector<Screen>& screens, const std::string& path) {
    // An older report at this path is replaced, not added to. Binary mode keeps each line break a
    // single byte on Windows too.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ToJson(screens) << '\n';
    // Closed before the test because buffered text may fail only when it is flushed. A failed open
    // leaves the stream failed as well, so one test covers opening, writing and closing.
    out.close();
    if (!out) {
        engine::LogError("layout: could not write the layout report " + path);
        return false;
    }
    engine::LogInfo("layout: report " + path);
    return true;
}

}  // namespace layout_report

#pragma once
// The demos the program can play with --demo NAME: each queues the taps a child would make,
// from the home screen to the game's end screen.
#include <functional>
#include <string>
#include <vector>

class DemoPlayer;

struct DemoOptions {
    std::string pack = "natal";  // --pack ID
    int picture = 1;             // --picture N, from 1
    int layout = 1;              // --layout N, from 1
    int pieces = 0;              // --pieces N (4, 6, 12, 20); 0 plays the size last chosen
    bool taps = false;           // --taps: the puzzle played by taps only, no drags
    int differences = 0;         // --differences N (3, 5, 7); 0 plays the count last chosen
};

using DemoScript = std::function<void(DemoPlayer&, const DemoOptions&)>;

struct DemoEntry {
    std::string name;
    DemoScript script;
};

// Every demo; the games add theirs here.
std::vector<DemoEntry> Demos();

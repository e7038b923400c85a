#pragma once
// What a screen change hands the next screen. A screen passes its own on unless the change
// gives new ones, so a game's end screen still knows the picture its options screen chose.
struct ScreenArgs {
    int picture = 0;  // the chosen picture, from 0
    int layout = 0;   // the chosen board layout, from 0
};

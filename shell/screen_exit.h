#pragma once
// A screen's named ways out; its template says where each leads.
enum class ScreenExit {
    Back,     // the back button's way
    Next,     // on: the choice made, the finished board
    Replay,   // an end screen's play again
    Gallery,  // the child's own paintings, from the paint options
};

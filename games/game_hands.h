#pragma once
// The helping hand of each game: what its next move is and what counts as progress.
class GamePuzzle;
class GameMemory;
class GamePaint;
class DifferencesGame;

// A waiting piece carried to its place.
void AddPuzzleHand(GamePuzzle& board);
// A tap on a card that lies face down.
void AddMemoryHand(GameMemory& board);
// A tap on a colour, then on a part of the picture still white.
void AddPaintHand(GamePaint& screen);
// A slow point towards a part of picture B that holds a difference not found yet, stopping
// short of it so as not to give it away.
void AddDifferencesHand(DifferencesGame& board);

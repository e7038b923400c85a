#pragma once
// What a child has finished, per pack: each puzzle picture solved (at any size), each
// differences picture finished, each memory layout completed. Kept in the store, one key per
// choice ("done-puzzle-natal-2"), so it survives restarts.
#include <string>

namespace engine {
class Runtime;
}

enum class ProgressGame { Puzzle, Differences, Memory };

// n counts from 1: the picture number, or the memory layout number.
std::string ProgressKey(ProgressGame game, const std::string& packId, int n);
bool IsDone(engine::Runtime& runtime, ProgressGame game, const std::string& packId, int n);
void MarkDone(engine::Runtime& runtime, ProgressGame game, const std::string& packId, int n);
// How many choices the game offers in the pack.
int ChoiceCount(ProgressGame game, const std::string& packId);
// Every choice of the three games done (paintings are never "done").
bool PackDone(engine::Runtime& runtime, const std::string& packId);
// The pack's differences pictures, counted in its content (up to eight).
int DifferencesPictureCount(const std::string& packId);

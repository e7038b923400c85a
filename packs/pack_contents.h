#pragma once
// What a pack offers: a built-in pack every game on its packaged pictures; one of the family's
// own packs the puzzle and memory on its photos, under the name the grown-up gave it.
#include <array>
#include <string>

#include "shell/screen_args.h"

namespace engine {
class Runtime;
}

enum class PackGame { Puzzle, Paint, Memory, Differences };
inline constexpr std::array<PackGame, 4> kPackGames = {PackGame::Puzzle, PackGame::Paint,
                                                       PackGame::Memory, PackGame::Differences};

bool PackOffers(engine::Runtime& runtime, const PackId& pack, PackGame game);
// The puzzle pictures to choose from.
int PuzzlePictureCount(engine::Runtime& runtime, const PackId& pack);
// The card faces the memory deals from.
int MemoryPictureCount(engine::Runtime& runtime, const PackId& pack);
// The name shown for it: a built-in pack's word in the current language, a family pack's own.
std::string PackDisplayName(engine::Runtime& runtime, const PackId& pack);
// Whether its pictures are fetched like the packaged ones (the family's stay on the device).
bool PackIsPackaged(const PackId& pack);

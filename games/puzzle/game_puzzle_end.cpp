#include "games/puzzle/game_puzzle_end.h"

#include <string>

#include "packs/set_pack_sprite.h"

void GamePuzzleEnd::Init(ScreenController* owner) {
    HeartEndScreen::Init(owner);
    // The picture is shown on its first frame, after this.
    if (solvedPicture)
        solvedPicture->asset = "game_puzzle_" + std::to_string(args.picture.number());
}

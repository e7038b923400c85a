/*
 * Answers what a pack holds by one test, PackIsPackaged: built-in packs get fixed counts and a
 * translated name, the family's packs are looked up in PhotoPacks.
 */
#include "packs/pack_contents.h"

#include "localization/language_manager.h"
#include "packs/photo_packs.h"

namespace {

// Nothing counts a built-in pack's pictures at run time, so each one has to come with at least
// this many.
constexpr int kBuiltInPuzzlePictures = 4;
constexpr int kBuiltInMemoryPictures = 12;

}  // namespace

bool PackIsPackaged(const PackId& pack) {
    return !photo::IsPhotoPackId(pack.id());
}

bool PackOffers(engine::Runtime&, const PackId& pack, PackGame game) {
    // A photo is no colouring page and has no twin to spot differences in.
    return PackIsPackaged(pack) || game == PackGame::Puzzle || game == PackGame::Memory;
}

int PuzzlePictureCount(engine::Runtime& runtime, const PackId& pack) {
    return PackIsPackaged(pack) ? kBuiltInPuzzlePictures
                                : PhotoPacks::Of(runtime).PictureCount(pack);
}

int MemoryPictureCount(engine::Runtime& runtime, const PackId& pack) {
    return PackIsPackaged(pack) ? kBuiltInMemoryPictures
                                : PhotoPacks::Of(runtime).PictureCount(pack);
}

// A built-in pack's id doubles as its key in the word list. A family pack that is no longer found
// gives an empty name.
std::string PackDisplayName(engine::Runtime& runtime, const PackId& pack) {
    if (PackIsPackaged(pack)) return LanguageManager::Of(runtime).GetWord(pack.id());
    const photo::PhotoPack* own = PhotoPacks::Of(runtime).Find(pack);
    return own ? own->name : std::string();
}

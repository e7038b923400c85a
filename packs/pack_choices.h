#pragma once
// What the grown-ups decided about the packs and the games, kept in the preferences: which packs
// Home shows and which games the pack screen offers (something to play always stays), and the
// deletion of one of the family's own packs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "packs/pack_contents.h"
#include "shell/screen_args.h"

namespace engine {
class Runtime;
}

// The preferences keys of the hidden packs and games: their ids, separated by commas.
inline constexpr const char* kHiddenPacksKey = "hiddenPacks";
inline constexpr const char* kHiddenGamesKey = "hiddenGames";

// Pure rules of the hidden lists, kept as text in the preferences.
std::vector<std::string> ReadHiddenPacks(const std::string& text);
std::string WriteHiddenPacks(const std::vector<std::string>& hidden);
// The hidden list after showing or hiding `id`; unchanged when that would hide every one of
// `packs`.
std::vector<std::string> WithPackShown(std::vector<std::string> hidden,
                                       const std::vector<std::string>& packs, const std::string& id,
                                       bool shown);

// A game's id in the hidden list ("puzzle", "paint", "memory", "differences").
std::string_view GameId(PackGame game);
std::optional<PackGame> GameOfId(std::string_view id);
// Unknown ids are dropped, duplicates kept once.
std::vector<PackGame> ReadHiddenGames(const std::string& text);
std::string WriteHiddenGames(const std::vector<PackGame>& hidden);

// A pack and the games it offers.
struct PackOffer {
    std::string id;
    std::vector<PackGame> games;
};
// Home shows a pack that is not hidden and offers a game that is not hidden.
bool PackPlayable(const PackOffer& pack, const std::vector<std::string>& hiddenPacks,
                  const std::vector<PackGame>& hiddenGames);
// Whether Home would still show a pack with a game to play.
bool LeavesSomethingToPlay(const std::vector<PackOffer>& packs,
                           const std::vector<std::string>& hiddenPacks,
                           const std::vector<PackGame>& hiddenGames);

class PackChoices {
  public:
    explicit PackChoices(engine::Runtime& runtime) : runtime_(runtime) {}
    static PackChoices& Of(engine::Runtime& runtime);

    // Every pack this build has, built-in first, then the family's own.
    std::vector<PackId> AllPacks();
    bool IsShown(const PackId& pack);
    // Shown, with a shown game to play.
    bool IsOnHome(const PackId& pack);
    // False (and nothing changes) when Home would be left with nothing to play.
    bool SetShown(const PackId& pack, bool shown);
    bool IsGameShown(PackGame game);
    // False (and nothing changes) when Home would be left with nothing to play.
    bool SetGameShown(PackGame game, bool shown);
    // Removes one of the family's packs and every file of it.
    bool DeletePack(const PackId& pack);

    // After any change, for Home to lay out its packs again.
    engine::Event<> onChanged;

  private:
    struct Hidden {
        std::vector<std::string> packs;
        std::vector<PackGame> games;
    };
    std::vector<PackOffer> Offers();
    // What the preferences hide; nothing when that would leave nothing to play.
    Hidden Stored();
    std::vector<std::string> HiddenPacks();
    std::vector<PackGame> HiddenGames();

    engine::Runtime& runtime_;
};

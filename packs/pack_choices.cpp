/*
 * Stores the hidden packs and games as two comma-separated preferences and refuses a choice that
 * would leave nothing to play. The free functions hold the rules and work on plain lists;
 * PackChoices feeds them the current packs and the stored text. Every read goes through Stored, so
 * the setters start from the same lists the getters report. A setter builds the next list, tests
 * it, and only when it differs writes it and then raises onChanged, so listeners already read the
 * new state.
 */
#include "packs/pack_choices.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "packs/disabled_packs.h"
#include "packs/pack_buttons.h"
#include "packs/pack_asset_manager.h"
#include "packs/photo_packs.h"
#include "prefs/app_prefs.h"

// Keeps the first of any repeated id: "natal,verao,natal" gives natal and verao. WithPackShown
// relies on this, as it erases a single entry and a second one would keep the pack hidden.
std::vector<std::string> ReadHiddenPacks(const std::string& text) {
    std::vector<std::string> hidden;
    for (std::string& id : ParseDisabledPacks(text))
        if (std::find(hidden.begin(), hidden.end(), id) == hidden.end()) hidden.push_back(id);
    return hidden;
}

std::string WriteHiddenPacks(const std::vector<std::string>& hidden) {
    std::string text;
    // The text is empty only before the first id, so the comma goes between ids and never at an
    // end.
    for (const std::string& id : hidden) text += (text.empty() ? "" : ",") + id;
    return text;
}

std::vector<std::string> WithPackShown(std::vector<std::string> hidden,
                                       const std::vector<std::string>& packs, const std::string& id,
                                       bool shown) {
    const auto at = std::find(hidden.begin(), hidden.end(), id);
    if (shown) {
        if (at != hidden.end()) hidden.erase(at);
        return hidden;
    }
    if (at != hidden.end()) return hidden;
    // Counts the packs that would remain visible, leaving out the one about to be hidden. With
    // packs a and b and a already hidden, hiding b counts 0 and the list stays as it was.
    const auto stillShown = std::count_if(packs.begin(), packs.end(), [&](const std::string& p) {
        return p != id && std::find(hidden.begin(), hidden.end(), p) == hidden.end();
    });
    if (stillShown > 0) hidden.push_back(id);
    return hidden;
}

// These words are what the preferences store. Changing one makes ReadHiddenGames drop the saved
// entry as unknown, and the game shows again.
std::string_view GameId(PackGame game) {
    switch (game) {
        case PackGame::Puzzle:
            return "puzzle";
        case PackGame::Paint:
            return "paint";
        case PackGame::Memory:
            return "memory";
        case PackGame::Differences:
            return "differences";
    }
    return "";
}

// Searches through GameId instead of keeping a second table, so the two directions cannot
// disagree.
std::optional<PackGame> GameOfId(std::string_view id) {
    for (PackGame game : kPackGames)
        if (GameId(game) == id) return game;
    return std::nullopt;
}

std::vector<PackGame> ReadHiddenGames(const std::string& text) {
    std::vector<PackGame> hidden;
    for (const std::string& id : ParseDisabledPacks(text)) {
        const std::optional<PackGame> game = GameOfId(id);
        if (!game)
            engine::LogWarning("\"" + std::string(kHiddenGamesKey) + "\" names no game \"" + id +
                               "\"; it is left out.");
        else if (std::find(hidden.begin(), hidden.end(), *game) == hidden.end())
            hidden.push_back(*game);
    }
    return hidden;
}

std::string WriteHiddenGames(const std::vector<PackGame>& hidden) {
    std::string text;
    for (PackGame game : hidden) text += (text.empty() ? "" : ",") + std::string(GameId(game));
    return text;
}

// A pack can be unplayable without being hidden itself: with puzzle and memory hidden, a family
// pack that offers just those two has nothing left. A pack with no games at all is not playable
// either.
bool PackPlayable(const PackOffer& pack, const std::vector<std::string>& hiddenPacks,
                  const std::vector<PackGame>& hiddenGames) {
    if (std::find(hiddenPacks.begin(), hiddenPacks.end(), pack.id) != hiddenPacks.end())
        return false;
    return std::any_of(pack.games.begin(), pack.games.end(), [&](PackGame game) {
        return std::find(hiddenGames.begin(), hiddenGames.end(), game) == hiddenGames.end();
    });
}

bool LeavesSomethingToPlay(const std::vector<PackOffer>& packs,
                           const std::vector<std::string>& hiddenPacks,
                           const std::vector<PackGame>& hiddenGames) {
    return std::any_of(packs.begin(), packs.end(), [&](const PackOffer& pack) {
        return PackPlayable(pack, hiddenPacks, hiddenGames);
    });
}

PackChoices& PackChoices::Of(engine::Runtime& runtime) {
    return runtime.app().Get<PackChoices>();
}

std::vector<PackId> PackChoices::AllPacks() {
    std::vector<PackId> packs;
    int count = 0;
    const char* const* ids = PackIds(&count);
    for (int i = 0; i < count; ++i)
        if (!PackAssetManager::IsDisabled(runtime_, ids[i])) packs.emplace_back(ids[i]);
    for (const photo::PhotoPack& pack : PhotoPacks::Of(runtime_).packs()) packs.push_back(pack.id);
    return packs;
}

std::vector<PackOffer> PackChoices::Offers() {
    std::vector<PackOffer> offers;
    for (const PackId& pack : AllPacks()) {
        // The reference points into the vector and is used up before the next emplace_back, which
        // may move the elements.
        PackOffer& offer = offers.emplace_back(PackOffer{pack.id(), {}});
        for (PackGame game : kPackGames)
            if (PackOffers(runtime_, pack, game)) offer.games.push_back(game);
    }
    return offers;
}

PackChoices::Hidden PackChoices::Stored() {
    AppPrefs& prefs = AppPrefs::Of(runtime_);
    Hidden hidden{ReadHiddenPacks(prefs.GetString(kHiddenPacksKey)),
                  ReadHiddenGames(prefs.GetString(kHiddenGamesKey))};
    // Empty lists return at once, without gathering the offers. Otherwise both lists are judged
    // together, since each may be fine alone and still leave nothing in combination. When they
    // fail, both are ignored for this read but the preferences keep their text.
    if ((hidden.packs.empty() && hidden.games.empty()) ||
        LeavesSomethingToPlay(Offers(), hidden.packs, hidden.games))
        return hidden;
    // Written by hand, or the packs changed under it: Home is never left empty.
    engine::LogWarning("The hidden packs and games leave nothing to play; every one is shown.");
    return {};
}

std::vector<std::string> PackChoices::HiddenPacks() {
    return Stored().packs;
}

std::vector<PackGame> PackChoices::HiddenGames() {
    return Stored().games;
}

bool PackChoices::IsShown(const PackId& pack) {
    const auto hidden = HiddenPacks();
    return std::find(hidden.begin(), hidden.end(), pack.id()) == hidden.end();
}

bool PackChoices::IsOnHome(const PackId& pack) {
    PackOffer offer{pack.id(), {}};
    for (PackGame game : kPackGames)
        if (PackOffers(runtime_, pack, game)) offer.games.push_back(game);
    const Hidden hidden = Stored();
    return PackPlayable(offer, hidden.packs, hidden.games);
}

// Two checks are needed. WithPackShown only counts visible packs, while LeavesSomethingToPlay also
// looks at the games: with puzzle and memory hidden, hiding the last visible built-in pack would
// leave only family packs with no game, so the old list is kept.
bool PackChoices::SetShown(const PackId& pack, bool shown) {
    const Hidden stored = Stored();
    const auto& hidden = stored.packs;
    const std::vector<PackOffer> offers = Offers();
    std::vector<std::string> packs;
    for (const PackOffer& p : offers) packs.push_back(p.id);
    auto next = WithPackShown(hidden, packs, pack.id(), shown);
    if (!LeavesSomethingToPlay(offers, next, stored.games)) next = hidden;
    if (next != hidden) {
        AppPrefs::Of(runtime_).SetString(kHiddenPacksKey, WriteHiddenPacks(next));
        onChanged.Invoke();
    }
    // The result tells whether the pack ended up as asked, not whether anything changed: showing a
    // pack that is already shown returns true.
    const bool nowShown = std::find(next.begin(), next.end(), pack.id()) == next.end();
    return nowShown == shown;
}

bool PackChoices::IsGameShown(PackGame game) {
    const auto hidden = HiddenGames();
    return std::find(hidden.begin(), hidden.end(), game) == hidden.end();
}

bool PackChoices::SetGameShown(PackGame game, bool shown) {
    const Hidden stored = Stored();
    const auto& hidden = stored.games;
    auto next = hidden;
    // Removed first in both cases, so hiding a game again cannot list it twice.
    std::erase(next, game);
    if (!shown) next.push_back(game);
    if (!LeavesSomethingToPlay(Offers(), stored.packs, next)) next = hidden;
    if (next != hidden) {
        AppPrefs::Of(runtime_).SetString(kHiddenGamesKey, WriteHiddenGames(next));
        onChanged.Invoke();
    }
    return IsGameShown(game) == shown;
}

bool PackChoices::DeletePack(const PackId& pack) {
    PhotoPacks& photos = PhotoPacks::Of(runtime_);
    // Find comes first, so files are deleted only for a pack PhotoPacks knows; a built-in or
    // unknown pack returns false.
    if (!photos.Find(pack) || !photo::DeletePhotoPack(photos.folder(), pack)) return false;
    // Reloaded before SetShown, which gathers the offers again and must not count the deleted
    // pack.
    photos.Reload();
    SetShown(pack, true);  // no hidden entry outlives its pack
    // SetShown raises the event only if the pack had a hidden entry, so it is raised here for the
    // deletion itself.
    onChanged.Invoke();
    return true;
}

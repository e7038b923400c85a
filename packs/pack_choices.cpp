#include "packs/pack_choices.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "packs/disabled_packs.h"
#include "packs/pack_buttons.h"
#include "packs/pack_asset_manager.h"
#include "packs/photo_packs.h"
#include "prefs/app_prefs.h"

std::vector<std::string> ReadHiddenPacks(const std::string& text) {
    std::vector<std::string> hidden;
    for (std::string& id : ParseDisabledPacks(text))
        if (std::find(hidden.begin(), hidden.end(), id) == hidden.end()) hidden.push_back(id);
    return hidden;
}

std::string WriteHiddenPacks(const std::vector<std::string>& hidden) {
    std::string text;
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
    const auto stillShown = std::count_if(packs.begin(), packs.end(), [&](const std::string& p) {
        return p != id && std::find(hidden.begin(), hidden.end(), p) == hidden.end();
    });
    if (stillShown > 0) hidden.push_back(id);
    return hidden;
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

bool PackChoices::IsShown(const PackId& pack) {
    const auto hidden = ReadHiddenPacks(AppPrefs::Of(runtime_).GetString(kHiddenPacksKey));
    return std::find(hidden.begin(), hidden.end(), pack.id()) == hidden.end();
}

bool PackChoices::SetShown(const PackId& pack, bool shown) {
    AppPrefs& prefs = AppPrefs::Of(runtime_);
    const auto hidden = ReadHiddenPacks(prefs.GetString(kHiddenPacksKey));
    std::vector<std::string> packs;
    for (const PackId& p : AllPacks()) packs.push_back(p.id());
    const auto next = WithPackShown(hidden, packs, pack.id(), shown);
    if (next != hidden) {
        prefs.SetString(kHiddenPacksKey, WriteHiddenPacks(next));
        onChanged.Invoke();
    }
    const bool nowShown = std::find(next.begin(), next.end(), pack.id()) == next.end();
    return nowShown == shown;
}

bool PackChoices::DeletePack(const PackId& pack) {
    PhotoPacks& photos = PhotoPacks::Of(runtime_);
    if (!photos.Find(pack) || !photo::DeletePhotoPack(photos.folder(), pack)) return false;
    photos.Reload();
    SetShown(pack, true);  // no hidden entry outlives its pack
    onChanged.Invoke();
    return true;
}

#pragma once
// What the grown-ups decided about the packs, kept in the preferences: which ones Home shows
// (at least one always stays), and the deletion of one of the family's own packs.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "shell/screen_args.h"

namespace engine {
class Runtime;
}

// The preferences key of the hidden packs: their ids, separated by commas.
inline constexpr const char* kHiddenPacksKey = "hiddenPacks";

// Pure rules of the hidden list, kept as text in the preferences.
std::vector<std::string> ReadHiddenPacks(const std::string& text);
std::string WriteHiddenPacks(const std::vector<std::string>& hidden);
// The hidden list after showing or hiding `id`; unchanged when that would hide every one of
// `packs`.
std::vector<std::string> WithPackShown(std::vector<std::string> hidden,
                                       const std::vector<std::string>& packs, const std::string& id,
                                       bool shown);

class PackChoices {
  public:
    explicit PackChoices(engine::Runtime& runtime) : runtime_(runtime) {}
    static PackChoices& Of(engine::Runtime& runtime);

    // Every pack this build has, built-in first, then the family's own.
    std::vector<PackId> AllPacks();
    bool IsShown(const PackId& pack);
    // False (and nothing changes) when the pack is the last one shown.
    bool SetShown(const PackId& pack, bool shown);
    // Removes one of the family's packs and every file of it.
    bool DeletePack(const PackId& pack);

    // After any change, for Home to lay out its packs again.
    engine::Event<> onChanged;

  private:
    engine::Runtime& runtime_;
};

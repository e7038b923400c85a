#pragma once
// The grown-ups' packs: every pack with a switch for whether Home shows it (the last one shown
// stays), and for the family's own packs a way to delete one, and a word when one is damaged.
#include <vector>

#include "engine/core/handle.h"
#include "shell/basic_popup.h"
#include "shell/screen_args.h"

namespace engine {
class SceneObject;
class Toggle;
class UIText;
}  // namespace engine

class PacksPopup : public BasicPopup {
  public:
    struct Row {
        PackId pack;
        engine::Handle<engine::SceneObject> object;
        engine::Handle<engine::Toggle> shown;
        // The family's packs only: the delete button's label and its confirming word.
        engine::Handle<engine::SceneObject> deleteButton;
        engine::Handle<engine::SceneObject> confirmButton;
    };
    std::vector<Row> rows;

    void Init(ScreenController* owner) override;
    // Shows or hides the pack on Home; a refusal (the last pack shown) turns the switch back.
    void SetShown(const PackId& pack, bool shown);
    // The first press asks again; the second removes the pack and its row.
    void AskToDelete(const PackId& pack);
    void Delete(const PackId& pack);

  private:
    Row* Find(const PackId& pack);
};

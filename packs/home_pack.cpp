#include "packs/home_pack.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/storage/content_delivery.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "localization/language_manager.h"
#include "packs/pack_asset_manager.h"
#include "packs/pack_choices.h"
#include "packs/pack_contents.h"
#include "prefs/app_prefs.h"
#include "shell/button_sounds.h"
#include "shell/screen_controller.h"

void HomePack::OnCreate() {
    if (PackAssetManager::IsDisabled(runtime(), packId) ||
        !PackChoices::Of(runtime()).IsOnHome(PackId(packId))) {
        // Hidden at once so the grid reflows before the first draw.
        object().SetActive(false);
        engine::Destroy(object());
        return;
    }
    packManager = PackAssetManager::Of(runtime());
    screenController = ScreenController::Of(runtime());
    // The icon comes from the button's own pack folder, whatever pack is current.
    if (image && packManager) image->SetSprite(packManager->GetSprite("pack_icon", PackId(packId)));
    nameListener_ =
        LanguageManager::Of(runtime()).RegisterLangChangeEvent([this] { UpdateName(); });
}

void HomePack::OnFirstFrame() {
    if (isNewObject) isNewObject->SetActive(isNew());
    OnFrame();
}

void HomePack::OnFrame() {
    // A pack becomes kept while Home shows (keeping every pack); asking is a lookup.
    auto* delivery = runtime().app().Find<engine::ContentDelivery>();
    if (offlineMark && delivery) offlineMark->SetActive(delivery->IsKept(PackFolder(packId)));
}

void HomePack::OnDestroyed() {
    if (nameListener_) LanguageManager::Of(runtime()).UnregisterLangChangeEvent(*nameListener_);
    nameListener_.reset();
}

void HomePack::UpdateName() {
    // A pack's display name is keyed by its id.
    if (text) text->SetText(PackDisplayName(runtime(), PackId(packId)));
}

void HomePack::Clicked() {
    if (screenController) PlayClickSound(runtime());
    MarkOpened();
    if (screenController)
        screenController->ChangeScreen(ScreenExit::Next, {.pack = PackId(packId)});
}

bool HomePack::isNew() const {
    return AppPrefs::Of(runtime()).GetInt(IsNewKey(packId), 0) == 0;
}

void HomePack::MarkOpened() {
    AppPrefs::Of(runtime()).SetInt(IsNewKey(packId), 1);
}

/*
 * Runs the export as a routine started by Init, and reports through both the message text and the
 * outcome. Export settles the folder first, then leaves early if something it needs is missing, if
 * there is nothing to write or if the folder will not open; otherwise it writes one painting after
 * another across frames. Each way out sets outcome_ and then calls Say, which reads folder_, so
 * the folder has to be set before the first message.
 */
#include "games/paint/kept_paintings_popup.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/resources.h"
#include "engine/ui/ui_text.h"
#include "games/paint/painting_export.h"
#include "localization/language_manager.h"
#include "shell/pictures_folder.h"

namespace {

void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
    // The search resumes after the inserted value, so a value that contains its own token cannot
    // loop for ever. The token must not be empty.
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

}  // namespace

void KeptPaintingsPopup::Init(ScreenController* _screenController) {
    BasicPopup::Init(_screenController);
    StartRoutine(Export());
}

void KeptPaintingsPopup::Say(const std::string& key, std::size_t done, std::size_t count) {
    std::string text = LanguageManager::Of(runtime()).GetWord(key);
    ReplaceAll(text, "{done}", std::to_string(done));
    ReplaceAll(text, "{count}", std::to_string(count));
    // Filled in last, so braces in a folder name are not taken for {done} or {count}.
    ReplaceAll(text, "{folder}", folder_.string());
    if (auto* m = message.get()) m->SetText(text);
}

engine::Routine KeptPaintingsPopup::Export() {
    const auto* content = runtime().app().Find<engine::Resources>();
    const auto* store = runtime().app().Find<engine::PreferencesStore>();
    const std::optional<std::filesystem::path> pictures = UserPicturesFolder();
    // Without a pictures folder this path is only shown in the failure message; the return below
    // comes before anything is written.
    folder_ = pictures ? *pictures / "playpacks" : std::filesystem::path("~/Pictures/playpacks");
    if (!content || !store || !pictures) {
        engine::LogError("Keep my paintings: no pictures folder or no store; nothing written.");
        outcome_ = Outcome::Failed;
        Say("paintings_failed", 0, 0);
        co_return;
    }
    auto job = std::make_unique<paint::PaintingExport>(*content, *store, folder_,
                                                       paint::TodayForFileNames());
    std::string why;
    // Asked before OpenFolder, so having nothing to keep is reported as None and not as a folder
    // failure.
    if (job->total() == 0) {
        engine::LogInfo("Keep my paintings: there are no saved paintings.");
        outcome_ = Outcome::None;
        Say("paintings_none", 0, 0);
        co_return;
    }
    if (!job->OpenFolder(&why)) {
        engine::LogError("Keep my paintings: " + why + "; nothing written.");
        outcome_ = Outcome::Failed;
        Say("paintings_failed", 0, job->total());
        co_return;
    }
    // One a frame, so the count moves and the app keeps answering.
    Say("paintings_keeping", 0, job->total());
    while (job->WriteNext()) {
        Say("paintings_keeping", job->done(), job->total());
        co_await engine::WaitForEndOfFrame{};
    }
    written_ = job->written().size();
    std::string summary = "Keep my paintings: wrote " + std::to_string(written_) + " of " +
                          std::to_string(job->total()) + " into " + folder_.string();
    if (job->incomplete() > 0)
        summary += "; " + std::to_string(job->incomplete()) +
                   " without their outlines or some stamps (their pack or pictures are missing)";
    engine::LogInfo(summary + ".");
    // One written painting is enough for success: 2 of 5 gives Written, with 2 passed for both
    // counts.
    outcome_ = written_ > 0 ? Outcome::Written : Outcome::Failed;
    Say(written_ > 0 ? "paintings_kept" : "paintings_failed", written_, written_);
}

/*
 * Starts the fetching of every pack in Init, then polls its progress each frame until it finishes.
 * OnFrame turns the byte counts into a share for the bar and a percentage for the message, and
 * ends with the size kept or a failure message. After that finished_ stops the polling.
 */
#include "popups/kept_packs_popup.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/content_delivery.h"
#include "engine/ui/ui_text.h"
#include "localization/language_manager.h"

namespace {

// Replaces the first occurrence; a translation without the token comes back unchanged.
std::string Filled(std::string text, const std::string& token, const std::string& value) {
    if (const std::size_t at = text.find(token); at != std::string::npos)
        text.replace(at, token.size(), value);
    return text;
}

}  // namespace

std::string MegabytesText(std::uint64_t bytes) {
    char text[32];
    // Decimal megabytes: 26,400,000 bytes give "26.4 MB". Even the largest 64-bit count fits the
    // buffer.
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
    return text;
}

void KeptPacksPopup::Init(ScreenController* _screenController) {
    BasicPopup::Init(_screenController);
    if (auto* delivery = runtime().app().Find<engine::ContentDelivery>())
        delivery->KeepEverything();
}

void KeptPacksPopup::OnFrame() {
    BasicPopup::OnFrame();
    if (finished_) return;
    auto* delivery = runtime().app().Find<engine::ContentDelivery>();
    // Without a delivery service the work counts as finished, with no bytes and no failure.
    const engine::ContentDelivery::Keeping keeping =
        delivery ? delivery->KeepingProgress()
                 : engine::ContentDelivery::Keeping{0, 0, true, false};
    // A total of zero is caught before the division. 5 of 20 million bytes give 0.25, shown as 25
    // percent.
    const float share = keeping.totalBytes == 0
                            ? (keeping.finished ? 1.0f : 0.0f)
                            : std::min(1.0f, static_cast<float>(keeping.doneBytes) /
                                                 static_cast<float>(keeping.totalBytes));
    LanguageManager& words = LanguageManager::Of(runtime());
    if (!keeping.finished) {
        // The bar moves with no input: its frames are asked for.
        runtime().RequestNextFrame();
        Show(share, Filled(words.GetWord("packs_keeping"), "{percent}",
                           std::to_string(static_cast<int>(share * 100))));
        return;
    }
    // Set before either outcome, so the result is logged and shown once.
    finished_ = true;
    if (keeping.failed) {
        engine::LogWarning("Keep every pack: some packs could not be fetched.");
        Show(share, words.GetWord("packs_keep_failed"));
        return;
    }
    engine::LogInfo("Keep every pack: " + MegabytesText(keeping.totalBytes) + " kept.");
    Show(1, Filled(words.GetWord("packs_kept"), "{size}", MegabytesText(keeping.totalBytes)));
}

void KeptPacksPopup::Show(float share, const std::string& text) {
    if (auto* fill = barFill.get()) fill->SetAnchors({0, 0}, {share, 1});
    if (auto* m = message.get()) m->SetText(text);
}

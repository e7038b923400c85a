// The grown-ups' corner says whether the host promised to keep the saves, where a host may clear
// them (a browser); elsewhere it says nothing about it.
#include "engine/ui/ui_text.h"
#include "localization/language_manager.h"
#include "popup_fixture.h"
#include "popups/grownups_popup.h"
#include "tests/support/fake_lasting_storage.h"

namespace {

TEST_F(PopupTest, TheCornerSaysWhetherTheBrowserKeepsTheSaves) {
    using State = engine::LastingStorage::State;
    FakeLastingStorage host;
    const struct {
        bool host;
        State answer;
        bool askFirst;
        const char* word;  // "" for no line at all
    } cases[] = {
        {false, State::Granted, true, ""},
        {true, State::Granted, false, "storage_not_kept"},  // no save has asked yet
        {true, State::Granted, true, "storage_kept"},
        {true, State::Refused, true, "storage_not_kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        host = FakeLastingStorage();
        host.answer = c.answer;
        if (c.askFirst) host.Ask();
        runtime.app().Lend<engine::LastingStorage>(c.host ? &host : nullptr);
        auto corner = OpenShown<GrownUpsPopup>("GrownUpsPopup");
        ASSERT_TRUE(corner && corner->storageText);
        const engine::UIText& text = *corner->storageText;
        EXPECT_EQ(text.object().activeInHierarchy(), *c.word != 0);
        if (*c.word) {
            EXPECT_EQ(text.text(), LanguageManager::Of(runtime).GetWord(c.word));
        }
        corner->Close(false);
        Step(60);
    }
    runtime.app().Lend<engine::LastingStorage>(nullptr);
}

}  // namespace

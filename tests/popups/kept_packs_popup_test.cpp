// "Keep every pack for offline play": where packs come over the network the grown-ups' corner
// offers it, and its popup shows the bar and the share, then the space taken or the failure.
#include "popups/kept_packs_popup.h"

#include "engine/storage/content_delivery.h"
#include "engine/ui/ui_text.h"
#include "popup_fixture.h"
#include "popups/grownups_popup.h"

namespace {

// Keeping moved by hand, as the page's fetches would.
class FakeDelivery : public engine::ContentDelivery {
  public:
    void Request(std::string_view) override {}
    State StateOf(std::string_view) const override { return State::Missing; }
    void KeepEverything() override { ++keepCalls; }
    Keeping KeepingProgress() const override { return keeping; }
    int keepCalls = 0;
    // Bytes done, bytes in all, then two flags: the cases set the first when fetching has ended
    // and the second as well when some packs failed.
    Keeping keeping{0, 26'400'000, false, false};
};

class KeptPacksTest : public PopupTest {
  protected:
    std::string Message(KeptPacksPopup& popup) { return popup.message->text(); }
    // The fill's right anchor is the share of its parent's width, so 0.25 is a quarter of the bar.
    float Share(KeptPacksPopup& popup) { return popup.barFill->anchorMax().x; }
    FakeDelivery delivery;
};

TEST_F(KeptPacksTest, TheCornerOffersItOnlyWherePacksComeOverTheNetwork) {
    engine::Handle<GrownUpsPopup> without = OpenShown<GrownUpsPopup>("GrownUpsPopup");
    // Finding a neighbour on the same page shows that the path is right, so the missing KeepPacks
    // below means it wasn't offered.
    ASSERT_NE(without->object().Find("Card/PageView/Page/Licences"), nullptr);
    EXPECT_EQ(without->object().Find("Card/PageView/Page/KeepPacks"), nullptr);
    without->Close(false);
    StepSeconds(1);
    // Lent between two openings, because the first corner has to be built without a delivery and
    // the second with one.
    runtime.app().Lend<engine::ContentDelivery>(&delivery);
    engine::Handle<GrownUpsPopup> with = OpenShown<GrownUpsPopup>("GrownUpsPopup");
    ASSERT_NE(with->object().Find("Card/PageView/Page/KeepPacks"), nullptr);
    Press(*with, "Card/PageView/Page/KeepPacks");
    // The same time that OpenShown allows for a slide-in, here for the popup opened by the press.
    StepSeconds(0.7f);
    EXPECT_EQ(delivery.keepCalls, 1);
    // Guards the back() below, which is undefined on an empty list.
    ASSERT_FALSE(ScreenController::ActivePopups(runtime).empty());
    EXPECT_NE(dynamic_cast<KeptPacksPopup*>(ScreenController::ActivePopups(runtime).back().get()),
              nullptr);
}

TEST_F(KeptPacksTest, TheBarAndTheShareFollowTheBytesThenTheSpaceIsSaid) {
    runtime.app().Lend<engine::ContentDelivery>(&delivery);
    engine::Handle<KeptPacksPopup> popup = OpenShown<KeptPacksPopup>("KeptPacksPopup");
    // Opening the popup is enough to start the keeping, and it asks once.
    EXPECT_EQ(delivery.keepCalls, 1);
    EXPECT_EQ(Message(*popup), "Keeping the packs: 0 %");
    EXPECT_FLOAT_EQ(Share(*popup), 0);
    // 6.6 of 26.4 million bytes is 25 %. The popup reads the progress as frames run, so the change
    // shows after a step.
    delivery.keeping.doneBytes = 6'600'000;
    Step();
    EXPECT_EQ(Message(*popup), "Keeping the packs: 25 %");
    EXPECT_FLOAT_EQ(Share(*popup), 0.25f);
    delivery.keeping = {26'400'000, 26'400'000, true, false};
    Step();
    EXPECT_EQ(Message(*popup), "Every pack is kept for offline play: 26.4 MB");
    EXPECT_FLOAT_EQ(Share(*popup), 1);
}

TEST_F(KeptPacksTest, PacksThatCouldNotComeAreSaidAndTheBarStaysWhereItGot) {
    runtime.app().Lend<engine::ContentDelivery>(&delivery);
    engine::Handle<KeptPacksPopup> popup = OpenShown<KeptPacksPopup>("KeptPacksPopup");
    // Ended with a failure at 13.2 of 26.4 million bytes: the message changes, but the bar stays
    // at 0.5 and doesn't jump to full.
    delivery.keeping = {13'200'000, 26'400'000, true, true};
    Step();
    EXPECT_EQ(Message(*popup), "Some packs could not be fetched. Try again when online.");
    EXPECT_FLOAT_EQ(Share(*popup), 0.5f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST(MegabytesText, OneDecimalOfMillionsOfBytes) {
    EXPECT_EQ(MegabytesText(0), "0.0 MB");
    EXPECT_EQ(MegabytesText(26'449'999), "26.4 MB");
    EXPECT_EQ(MegabytesText(999'999), "1.0 MB");
}

}  // namespace

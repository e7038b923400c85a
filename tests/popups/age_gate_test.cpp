/*
 * Checks the age gate, which spells out three digits in words and wants them typed on its keys.
 * The first test builds problems directly; the AgeGateTest cases open the real popup, press its
 * keys and step time to follow colours, closing and listeners. A right answer or a cancel runs its
 * own listener list, and a wrong answer leaves both lists waiting. The last test leaves the popup
 * aside and checks that the digits drawn depend on the start seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/platform/options.h"
#include "engine/ui/ui_text.h"
#include "popup_fixture.h"

namespace {

using State = BasicPopup::PopupState;
// These are dictionary keys, not the words shown: key 4 is looked up and gives "four" in English.
const std::array<std::string, 10> kNames{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The running app's word lookup.
std::function<std::string(const std::string&)> Words(engine::Runtime& runtime) {
    // The runtime is captured by reference, so the returned function must not outlive it. The word
    // is looked up at each call.
    return [&runtime](const std::string& key) { return LanguageManager::Of(runtime).GetWord(key); };
}

struct ProblemCase {
    std::array<int, 3> digits;
    std::string separator, end;
    std::string answer, text;
};

TEST(AgeGateProblem, NamesTheDigitsInWords) {
    engine::Runtime runtime;
    engine::Resources resources{PLAYPACKS_CONTENT_DIR};
    engine::Device device{"English"};
    // Content and device are lent before Init, and the device's language is the one the expected
    // words are in.
    runtime.app().Lend<engine::Resources>(&resources);
    runtime.app().Lend<engine::Device>(&device);
    LanguageManager::Of(runtime).Init();
    // Digits may repeat and leading zeros count, so the answer is text and not a number. The
    // separator stands only between words, the end once after the last.
    const ProblemCase cases[] = {
        {{4, 4, 0}, ", ", ".", "440", "four, four, zero."},
        {{9, 0, 7}, " and ", "!", "907", "nine and zero and seven!"},
        {{0, 0, 0}, "", "", "000", "zerozerozero"},
    };
    for (const auto& c : cases) {
        const AgeGateProblem p =
            MakeAgeGateProblem(c.digits, kNames, c.separator, c.end, Words(runtime));
        EXPECT_EQ(p.rightAnswer, c.answer);
        EXPECT_EQ(p.text, c.text);
    }
    // A missing word shows the lookup's placeholder, never nothing.
    std::array<std::string, 10> broken = kNames;
    broken[5] = "no_such_digit";
    const AgeGateProblem p = MakeAgeGateProblem({5, 1, 2}, broken, ", ", ".", Words(runtime));
    EXPECT_EQ(p.text, Words(runtime)("no_such_digit") + ", one, two.");
}

class AgeGateTest : public PopupTest {
  protected:
    AgeGateTest() { OpenListened(); }
    void OpenListened() {
        // Fresh listeners are needed for every gate, because a gate that ends drops its own. The
        // counters belong to the fixture and carry on from one gate to the next.
        gate = OpenShown<AgeGatePopup>("AgeGatePopup");
        gate->ageGatePositive.Add([this] { ++positive; });
        gate->ageGateNegative.Add([this] { ++negative; });
    }
    std::string input() const { return gate->inputText->text(); }
    engine::Color inputColor() const { return gate->inputText->color(); }
    void Type(const std::string& digits) {
        // One key press per digit. The third press completes the answer, and no separate
        // confirmation follows.
        for (char d : digits) Press(*gate, "Card/Key" + std::string(1, d));
    }
    // Three digits that differ from the answer in the first place.
    std::string WrongAnswer() const {
        // Adds one and wraps 9 to 0, so the result is still a digit that has a key: 907 becomes
        // 007.
        std::string w = gate->rightAnswer;
        w[0] = static_cast<char>('0' + (w[0] - '0' + 1) % 10);
        return w;
    }
    bool listsEmpty() const {
        return gate->ageGatePositive.empty() && gate->ageGateNegative.empty();
    }

    int positive = 0, negative = 0;
    // Turns false once the popup is destroyed, which the tests use to see that it is gone.
    engine::Handle<AgeGatePopup> gate;
};

TEST_F(AgeGateTest, OpensWithAFreshProblemFromTheDictionary) {
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->currentState(), State::Active);
    ASSERT_EQ(gate->rightAnswer.size(), 3u);
    // The problem is random, so the expected text is rebuilt from the gate's own answer.
    std::array<int, 3> digits{};
    for (int i = 0; i < 3; ++i) digits[i] = gate->rightAnswer[i] - '0';
    EXPECT_EQ(gate->problemText->text(),
              MakeAgeGateProblem(digits, kNames, ", ", ".", Words(runtime)).text);
    EXPECT_EQ(input(), "");
    EXPECT_EQ(inputColor(), gate->defaultColor);
}

TEST_F(AgeGateTest, RightAnswerRunsTheSuccessListenersOnceAndCloses) {
    const std::string a = gate->rightAnswer;
    Type(a);
    // The digits are shown two spaces apart, as in "4  4  0".
    EXPECT_EQ(input(), std::string(1, a[0]) + "  " + a[1] + "  " + a[2]);
    // Listeners run and both lists are emptied within the last key press, before any time passes.
    // The popup object itself goes during the second stepped below.
    EXPECT_EQ(positive, 1);
    EXPECT_EQ(negative, 0);
    EXPECT_TRUE(listsEmpty());
    EXPECT_EQ(inputColor(), gate->rightColor);
    EXPECT_EQ(gate->targetState, State::Closed);
    EXPECT_TRUE(ScreenController::ActivePopups(runtime).empty());
    StepSeconds(1);
    EXPECT_FALSE(gate);
    EXPECT_EQ(positive, 1);
}

TEST_F(AgeGateTest, WrongAnswerFlashesKeepsTheProblemAndClearsHalfASecondLater) {
    const std::string answer = gate->rightAnswer;
    const std::string problem = gate->problemText->text();
    Type(WrongAnswer());
    EXPECT_EQ(inputColor(), gate->wrongColor);
    EXPECT_EQ(positive + negative, 0);
    // The listener stays, so a later right answer can still succeed.
    EXPECT_EQ(gate->ageGatePositive.size(), 1u);
    EXPECT_EQ(gate->targetState, State::Active);

    StepSeconds(0.25f);
    // A quarter of a second is half of the fade, so the colour should be midway. The tolerance of
    // 0.05 allows for time moving in whole frames.
    const engine::Color mid = engine::Lerp(gate->wrongColor, gate->defaultColor, 0.5f);
    EXPECT_NEAR(inputColor().r, mid.r, 0.05f);
    EXPECT_NEAR(inputColor().g, mid.g, 0.05f);
    EXPECT_FALSE(input().empty());

    // 0.25 + 0.3 = 0.55 seconds, just past the half second.
    StepSeconds(0.3f);
    EXPECT_EQ(input(), "");
    EXPECT_EQ(inputColor(), gate->defaultColor);
    EXPECT_EQ(gate->rightAnswer, answer);
    EXPECT_EQ(gate->problemText->text(), problem);
}

TEST_F(AgeGateTest, AKeyRightAfterAWrongAnswerStartsANewAnswer) {
    const std::string a = gate->rightAnswer;
    Type(WrongAnswer());
    // Short enough for the wrong answer to be still on show with its clearing pending.
    Step(3);
    Type(a.substr(0, 1));
    EXPECT_EQ(input(), a.substr(0, 1));
    EXPECT_EQ(inputColor(), gate->defaultColor);
    // The pending clear was cancelled, so the new digit survives it.
    StepSeconds(0.6f);
    EXPECT_EQ(input(), a.substr(0, 1));
    Type(a.substr(1));
    EXPECT_EQ(positive, 1);
}

enum class Ending { Answered, Cancelled, Destroyed, ClosedOtherwise };

struct EndingCase {
    Ending ending;
    int positive, negative;
};

TEST_F(AgeGateTest, BothListsAreEmptiedHoweverTheGateEnds) {
    const EndingCase cases[] = {{Ending::Answered, 1, 0},
                                {Ending::Cancelled, 0, 1},
                                {Ending::Destroyed, 0, 0},
                                {Ending::ClosedOtherwise, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ending));
        // The first round uses the gate opened by the constructor; later rounds open a new one,
        // since each round ends with its gate gone.
        if (!gate) OpenListened();
        positive = negative = 0;
        switch (c.ending) {
            case Ending::Answered:
                Type(gate->rightAnswer);
                EXPECT_TRUE(listsEmpty());
                break;
            case Ending::Cancelled:
                Press(*gate, "Card/Close");
                EXPECT_TRUE(listsEmpty());
                break;
            case Ending::Destroyed:
                // The gate is gone at once, so its lists cannot be read here; that no listener ran
                // shows in the counters below.
                engine::DestroyNow(gate->object());
                break;
            case Ending::ClosedOtherwise:
                gate->CloseAll();
                break;
        }
        StepSeconds(1);
        EXPECT_FALSE(gate);
        // Only an answer or a cancel may count; the other two endings must leave both counters at
        // zero.
        EXPECT_EQ(positive, c.positive);
        EXPECT_EQ(negative, c.negative);
    }
}

TEST_F(AgeGateTest, ASuccessListenerMayOpenTheNextGateAndListenToIt) {
    int next = 0;
    engine::Handle<AgeGatePopup> second;
    // Runs while the first gate is still handling its last key, so a new gate is opened in the
    // middle of the old one's ending.
    gate->ageGatePositive.Add([&] {
        second = AgeGatePopup::Open(controller.get());
        if (second) second->ageGatePositive.Add([&] { ++next; });
    });
    Type(gate->rightAnswer);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second.Is(gate.get()));
    // Emptying the first gate's lists must not touch those of the second, and the answer just
    // given must not count for it.
    EXPECT_EQ(second->ageGatePositive.size(), 1u);
    EXPECT_EQ(next, 0);
}

TEST_F(AgeGateTest, ComingBackFromUnderAnotherPopupStartsAfresh) {
    Type(gate->rightAnswer.substr(0, 1));
    auto exit = OpenShown<BasicPopup>("ExitPopup");
    // Being covered only makes the gate inactive. It is not an ending, so the listener is still
    // there when the gate returns, while the digit typed before is dropped.
    EXPECT_EQ(gate->targetState, State::Inactive);
    exit->Close(false);
    StepSeconds(1);
    EXPECT_EQ(gate->currentState(), State::Active);
    EXPECT_EQ(input(), "");
    EXPECT_EQ(gate->typed(), "");
    EXPECT_EQ(gate->ageGatePositive.size(), 1u);
}

}  // namespace

// The first problem of a start, as each start seeds its random numbers.
TEST(AgeGateSeed, StartsWithoutASeedAskDifferentProblemsWithOneTheyRepeat) {
    // Imitates 20 starts with the same options, each with a generator of its own, and returns how
    // many different first problems came up.
    auto problems = [](engine::Options options) {
        std::set<std::array<int, 3>> seen;
        for (int start = 0; start < 20; ++start) {
            engine::Random random(engine::StartSeed(options));
            seen.insert(DrawAgeGateDigits(random));
        }
        return seen.size();
    };
    engine::Options windowed;
    // Random seeds may draw the same digits now and then, so half of the starts are allowed to
    // repeat.
    EXPECT_GE(problems(windowed), 10u);
    engine::Options seeded;
    seeded.seed = 42;
    // The seed is set together with the flag that says it was given.
    seeded.seedGiven = true;
    EXPECT_EQ(problems(seeded), 1u);
    engine::Options headless;
    headless.headless = true;
    // A headless start without a given seed uses the fixed seed 1, so its problems repeat from run
    // to run.
    EXPECT_EQ(problems(headless), 1u);
    EXPECT_EQ(engine::StartSeed(headless), 1u);
}

/*
 * Checks the components that keep a label's text and a picture's sprite in step with the current
 * language. Each one registers with the LanguageManager when it is created, picks its word or
 * sprite, and picks again whenever the language changes or a dictionary loads. Creation order
 * matters for text, because the component takes its key from what the label already reads. Tests
 * normally call Load first, and the one that loads later shows that a waiting component catches
 * up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "localization/set_localized_text.h"
#include "localization_fixture.h"
#include "toolkit/set_localized_sprite.h"

namespace {

class LocalizedComponents : public LocalizationTest {
  protected:
    // Scene 0 is built by an empty function, so each test starts with a bare scene and adds its
    // own objects.
    LocalizedComponents() {
        runtime.scenes().Register(0, "test", [](engine::Scene&) {});
        scene = runtime.scenes().LoadScene(0);
    }

    // An object whose UI text reads `designText` before the component is created.
    engine::SceneObject& LocalizedLabel(const std::string& designText) {
        engine::SceneObject& o = scene->CreateRoot("Label");
        o.AddBehaviour<engine::RectTransform>();
        o.AddBehaviour<engine::UIText>().SetText(designText);
        // Added last because it takes its key from the text at this point. With a dictionary
        // loaded, the word has already replaced the key when this returns.
        o.AddBehaviour<SetLocalizedText>();
        return o;
    }
    static std::string Shown(const engine::SceneObject& o) {
        return o.GetBehaviour<engine::UIText>()->text();
    }

    engine::Scene* scene = nullptr;
};

// The label reads "Jugar" by the time the language changes, so the component must have kept "play"
// as its key. Reading the label again would look up the Spanish word.
TEST_F(LocalizedComponents, DesignTextIsTheKeyAndFollowsLanguageChanges) {
    Load(kPtEsEn, "Spanish");
    engine::SceneObject& label = LocalizedLabel("play");
    EXPECT_EQ(Shown(label), "Jugar");
    LanguageManager::Of(runtime).SetLanguage("pt");
    EXPECT_EQ(Shown(label), "Jogar");
}

// Design text follows the same key rules as GetWord, so quoted literals and "<&>" work in a label,
// and a missing key shows its placeholder.
TEST_F(LocalizedComponents, CompositeAndMissingKeys) {
    Load(kPtEsEn);
    EXPECT_EQ(Shown(LocalizedLabel("\"> \"<&>play")), "> Play");
    EXPECT_EQ(Shown(LocalizedLabel("nope")), "[EN key \"nope\" missing]");
}

TEST_F(LocalizedComponents, SetKeyBeforeLoadingShowsOnceLoaded) {
    engine::SceneObject* label = nullptr;
    {
        // Without a dictionary the label is left as designed rather than showing a placeholder,
        // and SetKey just stores the new key.
        engine::LogCapture quiet;  // no dictionary yet
        label = &LocalizedLabel("play");
        label->GetBehaviour<SetLocalizedText>()->SetKey("hello");
    }
    EXPECT_EQ(Shown(*label), "play");
    // The load runs the listener registered earlier, which looks up the stored "hello". From here
    // on SetKey shows its word at once.
    Load(kPtEsEn);
    EXPECT_EQ(Shown(*label), "Hello");
    label->GetBehaviour<SetLocalizedText>()->SetKey("play");
    EXPECT_EQ(Shown(*label), "Play");
}

// When an object has both kinds of text, the UI text supplies the key and the mesh's own "hello"
// is ignored. The word for "play" is then written to both.
TEST_F(LocalizedComponents, ReadsTheUiTextAndWritesBothTexts) {
    Load(kPtEsEn);
    engine::SceneObject& o = scene->CreateRoot("Both");
    o.AddBehaviour<engine::RectTransform>();
    o.AddBehaviour<engine::UIText>().SetText("play");
    o.AddBehaviour<engine::TextMesh>().SetText("hello");
    o.AddBehaviour<SetLocalizedText>();
    EXPECT_EQ(o.GetBehaviour<engine::UIText>()->text(), "Play");
    EXPECT_EQ(o.GetBehaviour<engine::TextMesh>()->text(), "Play");
}

// With no UI text on the object, the key comes from the mesh.
TEST_F(LocalizedComponents, TextMeshAloneGivesTheKey) {
    Load(kPtEsEn, "Portuguese");
    engine::SceneObject& o = scene->CreateRoot("Mesh");
    o.AddBehaviour<engine::TextMesh>().SetText("hello");
    o.AddBehaviour<SetLocalizedText>();
    EXPECT_EQ(o.GetBehaviour<engine::TextMesh>()->text(), "Olá");
}

TEST_F(LocalizedComponents, DestroyedComponentsUnregister) {
    Load(kPtEsEn);
    // Counted before the components exist, so that the checks measure what they add: one listener
    // for the label and one for the flag, both gone once the objects are destroyed.
    const std::size_t before = LanguageManager::Of(runtime).onLanguageChange.size();
    engine::SceneObject& label = LocalizedLabel("play");
    engine::SceneObject& flag = scene->CreateRoot("Flag");
    flag.AddBehaviour<engine::UIImage>();
    flag.AddBehaviour<SetLocalizedSprite>();
    EXPECT_EQ(LanguageManager::Of(runtime).onLanguageChange.size(), before + 2);
    engine::DestroyNow(label);
    engine::DestroyNow(flag);
    EXPECT_EQ(LanguageManager::Of(runtime).onLanguageChange.size(), before);
    LanguageManager::Of(runtime).SetLanguage("es");  // would reach freed components if still listed
}

// The 4 by 2 default differs from the 50 by 50 rectangle used below, so a size taken from a sprite
// by mistake would show.
engine::SpritePtr MakeSprite(const char* name, int w = 4, int h = 2) {
    return std::make_shared<engine::Sprite>(engine::Texture::Create(w, h), name);
}

// "EN" and "en" both match "en" when case is ignored, and the later pair in the list wins. No
// match, or an empty list, gives null.
TEST(ChooseLocalizedSprite, LastCaseInsensitiveMatchWins) {
    const auto en = MakeSprite("en"), upper = MakeSprite("EN"), pt = MakeSprite("pt");
    const std::vector<SetLocalizedSprite::Pair> pairs{{"EN", upper}, {"pt", pt}, {"en", en}};
    EXPECT_EQ(ChooseLocalizedSprite(pairs, "en"), en);
    EXPECT_EQ(ChooseLocalizedSprite(pairs, "PT"), pt);
    EXPECT_EQ(ChooseLocalizedSprite(pairs, "es"), nullptr);
    EXPECT_EQ(ChooseLocalizedSprite({}, "en"), nullptr);
}

class LocalizedSprite : public LocalizedComponents {
  protected:
    // Pairs are design-time values, so the object comes from a template.
    engine::SceneObject& Make(bool image, bool renderer,
                              std::vector<SetLocalizedSprite::Pair> pairs,
                              bool nativeSize = false) {
        // The recipe captures by value, so it holds its own copy of the pairs and flags instead of
        // references to this function's arguments.
        auto recipe = engine::MakeTemplate("Flag", [=](engine::SceneObject& root) {
            root.AddBehaviour<engine::RectTransform>().SetSizeOffset({50, 50});
            if (image) root.AddBehaviour<engine::UIImage>().SetSprite(MakeSprite("design"));
            if (renderer)
                root.AddBehaviour<engine::SpriteRenderer>().SetSprite(MakeSprite("design"));
            // The fields are filled in after the component is added, yet the tests expect the
            // right sprite as soon as InstantiateIn returns. The component must therefore make its
            // choice after this function has run.
            auto& c = root.AddBehaviour<SetLocalizedSprite>();
            c.pairs = pairs;
            c.setNativeSize = nativeSize;
        });
        return recipe->InstantiateIn(*scene);
    }
};

// A fresh component starts with one blank pair, not an empty list.
TEST_F(LocalizedSprite, NewComponentHoldsOneEmptyPair) {
    SetLocalizedSprite fresh;
    ASSERT_EQ(fresh.pairs.size(), 1u);
    EXPECT_TRUE(fresh.pairs[0].languageCode.empty());
    EXPECT_EQ(fresh.pairs[0].sprite, nullptr);
}

// Spanish has no pair, so the "design" sprite is removed from both the image and the renderer.
// Keeping it would leave a picture for the wrong language on show.
TEST_F(LocalizedSprite, NoMatchClearsTheSprite) {
    Load(kPtEsEn, "Spanish");
    engine::SceneObject& o = Make(true, true, {{"en", MakeSprite("en")}, {"pt", MakeSprite("pt")}});
    EXPECT_EQ(o.GetBehaviour<engine::UIImage>()->sprite(), nullptr);
    EXPECT_EQ(o.GetBehaviour<engine::SpriteRenderer>()->sprite(), nullptr);
}

TEST_F(LocalizedSprite, SetsImageAndRendererAndFollowsChanges) {
    Load(kPtEsEn);
    const auto en = MakeSprite("en"), pt = MakeSprite("pt");
    // "EN" comes before "en" and matches too, so this also checks that the component follows the
    // last-match rule.
    engine::SceneObject& o = Make(true, true, {{"EN", MakeSprite("EN")}, {"en", en}, {"pt", pt}});
    EXPECT_EQ(o.GetBehaviour<engine::UIImage>()->sprite(), en);
    EXPECT_EQ(o.GetBehaviour<engine::SpriteRenderer>()->sprite(), en);
    LanguageManager::Of(runtime).SetLanguage("pt");
    EXPECT_EQ(o.GetBehaviour<engine::UIImage>()->sprite(), pt);
    EXPECT_EQ(o.GetBehaviour<engine::SpriteRenderer>()->sprite(), pt);
}

// The two objects differ in the flag alone: one takes the sprite's 64 by 32, the other keeps the
// 50 by 50 set in the recipe.
TEST_F(LocalizedSprite, NativeSizeOnlyWhenAsked) {
    Load(kPtEsEn);
    engine::SceneObject& sized = Make(true, false, {{"en", MakeSprite("en", 64, 32)}}, true);
    engine::SceneObject& kept = Make(true, false, {{"en", MakeSprite("en", 64, 32)}}, false);
    EXPECT_EQ(sized.GetBehaviour<engine::RectTransform>()->sizeOffset(), (engine::Vec2{64, 32}));
    EXPECT_EQ(kept.GetBehaviour<engine::RectTransform>()->sizeOffset(), (engine::Vec2{50, 50}));
}

// The image is optional, so an object with just a sprite renderer must still get its sprite.
TEST_F(LocalizedSprite, RendererAloneIsEnough) {
    Load(kPtEsEn);
    const auto en = MakeSprite("en");
    engine::SceneObject& o = Make(false, true, {{"en", en}});
    EXPECT_EQ(o.GetBehaviour<engine::SpriteRenderer>()->sprite(), en);
}

}  // namespace

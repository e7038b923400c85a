#pragma once
// The first full screen: one button per pack, the grown-ups' corner behind the parental gate,
// snow when the Christmas pack is in the build, and the exit popup on the back key.
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/render/material.h"
#include "shell/basic_screen.h"

class HomeScreen : public BasicScreen {
  public:
    // The snow effect's material; its color's alpha fades the snow (rgb never changes).
    engine::MaterialPtr snowMaterial;
    std::string xmasPackName = "natal";
    bool interactedWithObjects = false;

    // The material color the fades write.
    static constexpr const char* kSnowColor = "_Color";
    static constexpr float kFadeInDuration = 1.0f;
    static constexpr float kFadeOutDuration = 0.5f;

    void Init(ScreenController* owner) override;
    void InteractedWithObjects() { interactedWithObjects = true; }
    void AnimateParticleIn();
    void AnimateParticleOut();
    // Opens the grown-ups' corner behind the parental gate.
    void GrownUpsButton();

    float snowAlpha() const;
    // True until the run's first home screen has been destroyed.
    bool appStarting() const;

  protected:
    void OnFrame() override;
    void OnDestroyed() override;

  private:
    engine::Routine FadeIn(float duration);
    engine::Routine FadeOut(float duration);
    void SetSnowAlpha(float alpha);
    void StopFades();

    // Lays the pack buttons out again after the grown-ups changed what Home shows.
    void RebuildPacks();

    std::optional<engine::CallbackId> packsListener_;
    int fadeInRoutine_ = -1;
    int fadeOutRoutine_ = -1;
};

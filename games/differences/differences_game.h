#pragma once
// The spot-the-differences board: pictures A and B of one pack picture, a hidden color-coded
// map that tells which difference a tap hit, and one progress marker per difference.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/template.h"
#include "engine/render/texture.h"
#include "shell/basic_screen.h"

namespace engine {
class UIImage;
}
class DifferencesPicture;

class DifferencesGame : public BasicScreen {
  public:
    engine::TemplateRef clickRightTemplate;
    engine::TemplateRef clickWrongTemplate;
    engine::Handle<engine::UIImage> versionA;
    engine::Handle<engine::UIImage> versionB;
    engine::TexturePtr reference;
    engine::Color progressRightColor{0.30f, 0.78f, 0.38f, 1};
    std::vector<engine::Handle<engine::UIImage>> progressMarkers;
    std::vector<bool> progressFound;
    // Slots of differences this round leaves out (drawn away): tapping one is a miss.
    std::vector<bool> slotsLeftOut;
    int found = 0;
    // The picture played last, from 1; kept after the board is gone for the end screen.
    int selectedImage = 1;
    std::vector<engine::Handle<DifferencesPicture>> pictureButtons;

    // Differences asked for (the pack's count, 3, 5 or 7; Init reads it).
    int asked = 7;
    // Differences to find: the asked ones the reference map has codes for.
    int toFind = 0;
    bool foundAll() const { return toFind > 0 && found >= toFind; }
    // Sets toFind from the reference map and `asked` (Init does): slots left out or without a
    // code do not count and their markers go, and a left-out difference is drawn out of picture
    // B; a picture without any code goes back to the options once it is in.
    void CountDifferences(const std::string& picture);

    void Init(ScreenController* owner) override;
    // A tap on one of the pictures, in fractions of it; worldPosition is not used.
    void Click(DifferencesPicture& sender, engine::Vec3 worldPosition,
               engine::Vec2 relativePosition);
    void FoundAll();

  protected:
    // Listens to the taps on its pictures.
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    int CheckReference(engine::Vec2 relativePosition) const;
    engine::Vec2 FindCenterOfColor(int colorIndex) const;
    void ShowMarkers(int shown);
    void DrawLeftOut(const std::vector<bool>& leftOut);
    void Miss(DifferencesPicture& sender, engine::Vec2 relativePosition);
};

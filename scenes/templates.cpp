#include "scenes/templates.h"

#include "scenes/differences_templates.h"
#include "scenes/game_select_template.h"
#include "scenes/home_template.h"
#include "scenes/memory_templates.h"
#include "scenes/paint_templates.h"
#include "scenes/popup_templates.h"
#include "scenes/puzzle_templates.h"
#include "scenes/spine_templates.h"

std::vector<engine::TemplateRef> ScreenTemplates() {
    return {HomeTemplate(),           GameSelectTemplate(),         PuzzleOptionsTemplate(),
            PuzzleTemplate(),         PuzzleEndTemplate(),          PaintOptionsTemplate(),
            GamePaintTemplate(),      MemoryOptionsTemplate(),      MemoryTemplate(),
            MemoryEndTemplate(),      DifferencesOptionsTemplate(), DifferencesBoardTemplate(),
            DifferencesEndTemplate(), SpineHomeTemplate(),          SpineSecondTemplate()};
}

std::vector<engine::TemplateRef> PopupTemplates() {
    return {SpinePopupTemplate("SpinePopupA", "SpinePopupB"),
            SpinePopupTemplate("SpinePopupB", nullptr),
            AgeGatePopupTemplate(),
            InfoPopupTemplate(),
            RatePopupTemplate(),
            ExitPopupTemplate(),
            GrownUpsPopupTemplate(),
            LicencesPopupTemplate(),
            ThanksPopupTemplate()};
}

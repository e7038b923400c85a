/*
 * Gathers the templates that the games, packs and popups define into two lists, one of screens and
 * one of popups. Each call runs the template functions again and returns a fresh vector that
 * belongs to the caller. A new template has to be added by hand to the list of its kind, or it is
 * in neither.
 */
#include "scenes/templates.h"

#include "games/differences/differences_templates.h"
#include "games/memory/memory_templates.h"
#include "games/paint/paint_templates.h"
#include "games/play_choices_template.h"
#include "games/puzzle/puzzle_templates.h"
#include "games/rest/rest_template.h"
#include "packs/game_select_template.h"
#include "packs/home_template.h"
#include "packs/packs_popup_template.h"
#include "popups/popup_templates.h"

// The references stand in the vector in the order written here, starting with Home.
std::vector<engine::TemplateRef> ScreenTemplates() {
    return {HomeTemplate(),
            GameSelectTemplate(),
            PuzzleOptionsTemplate(),
            PuzzleTemplate(),
            PuzzleEndTemplate(),
            PaintOptionsTemplate(),
            GamePaintTemplate(),
            MemoryOptionsTemplate(),
            MemoryTemplate(),
            MemoryEndTemplate(),
            DifferencesOptionsTemplate(),
            DifferencesBoardTemplate(),
            DifferencesEndTemplate(),
            GalleryTemplate(),
            RestTemplate()};
}

std::vector<engine::TemplateRef> PopupTemplates() {
    return {AgeGatePopupTemplate(), InfoPopupTemplate(),          RatePopupTemplate(),
            ExitPopupTemplate(),    GrownUpsPopupTemplate(),      LicencesPopupTemplate(),
            ThanksPopupTemplate(),  KeptPaintingsPopupTemplate(), ClearPopupTemplate(),
            PacksPopupTemplate(),   KeptPacksPopupTemplate(),     PlayChoicesPopupTemplate()};
}

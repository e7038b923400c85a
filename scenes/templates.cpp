#include "scenes/templates.h"

#include "scenes/popup_templates.h"
#include "scenes/spine_templates.h"

std::vector<engine::TemplateRef> ScreenTemplates() {
    return {SpineHomeTemplate("Home"), SpineSecondTemplate()};
}

std::vector<engine::TemplateRef> PopupTemplates() {
    return {SpinePopupTemplate("SpinePopupA", "SpinePopupB"),
            SpinePopupTemplate("SpinePopupB", nullptr),
            AgeGatePopupTemplate(),
            InfoPopupTemplate(),
            RatePopupTemplate(),
            ExitPopupTemplate()};
}

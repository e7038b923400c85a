#pragma once
// The templates of the parental gate, the settings popup, the rate reminder and the exit popup.
#include "engine/core/template.h"

// "AgeGatePopup": the problem, the typed answer, a 0 to 9 keypad and a close (cancel) button.
engine::TemplateRef AgeGatePopupTemplate();
// "InfoPopup": music and sound toggles; language buttons in debug builds.
engine::TemplateRef InfoPopupTemplate();
// "RatePopup": rate button behind the gate, do-not-remind toggle, close button.
engine::TemplateRef RatePopupTemplate();
// "ExitPopup": the question, quit and stay.
engine::TemplateRef ExitPopupTemplate();
// "GrownUpsPopup": language, music and sounds, what the app keeps, the version, the licences,
// keep my paintings.
engine::TemplateRef GrownUpsPopupTemplate();
// "LicencesPopup": the fonts' and libraries' licences from the content's LICENSES, scrolling.
engine::TemplateRef LicencesPopupTemplate();
// "ThanksPopup": the thank-you after rating where no store can be opened.
engine::TemplateRef ThanksPopupTemplate();
// "Keep every pack for offline play": a bar, then the space the packs take.
engine::TemplateRef KeptPacksPopupTemplate();

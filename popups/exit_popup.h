#pragma once
// The confirmation shown for the back key on the home screen. Its buttons use what the base
// classes offer: Quit leaves the app, Close(false) stays.
#include "shell/basic_popup.h"

class ExitPopup : public BasicPopup {};

#pragma once
// A popup that only shows something and closes: the licences, the thank-you after rating.
#include "shell/basic_popup.h"

class NoticePopup : public BasicPopup {};

#pragma once
// The way --check-layout goes through the app: every game's demo from home to its end screen,
// back home after each, paint's clear question and the gallery, then the popups home opens.
#include "autoplay/demos.h"

// Queues the tour on a player that chains its demos (DemoPlayer::chainDemos).
void QueueLayoutTour(DemoPlayer& d, const DemoOptions& options);

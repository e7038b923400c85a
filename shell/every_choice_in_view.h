#pragma once
// Marks a grid whose choices must all show at once, never scrolled out of view (a palette: the
// colour in use must not scroll away). The layout check holds the grid to it.
#include "engine/core/behaviour.h"

class EveryChoiceInView : public engine::Behaviour {};

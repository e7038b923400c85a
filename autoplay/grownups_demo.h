#pragma once
// The grown-ups' corner demo: from home through the parental gate into the corner, as a parent
// would (--demo grownups; with --picture 2 it goes on to the licences, with --picture 3 it keeps
// the saved paintings in the pictures folder, with 4 the packs, with 5 the play choices).
#include "autoplay/demos.h"

DemoEntry GrownUpsDemo();
// Waits for the parental gate on top and types its answer.
void QueueAnswerGate(DemoPlayer& d);

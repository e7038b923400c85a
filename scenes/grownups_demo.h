#pragma once
// The grown-ups' corner demo: from home through the parental gate into the corner, as a parent
// would (--demo grownups; with --picture 2 it goes on to the licences).
#include "scenes/demos.h"

DemoEntry GrownUpsDemo();

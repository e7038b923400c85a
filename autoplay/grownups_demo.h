#pragma once
// The grown-ups' corner demo: from home through the parental gate into the corner, as a parent
// would (--demo grownups; with --picture 2 it goes on to the licences, with --picture 3 it keeps
// the saved paintings in the pictures folder).
#include "autoplay/demos.h"

DemoEntry GrownUpsDemo();

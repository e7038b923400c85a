#pragma once
// Marks an object whose drawing, and its children's, moves only as ambience (snow, decoration
// wiggles, attention cycles): when the child is idle such frames may be shown less often, and
// the effects under it slow to a rest with the runtime's ambient rate.
#include "engine/core/behaviour.h"

namespace engine {

class AmbientMotion : public Behaviour {};

}  // namespace engine

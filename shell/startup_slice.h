#pragma once
// Start-up work done one slice a frame while the splash shows, so its spinner keeps turning.
// A slice returns what must stay loaded until the main scene has taken it over (or null).
#include <functional>
#include <memory>

using StartupSlice = std::function<std::shared_ptr<const void>()>;

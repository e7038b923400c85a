#pragma once
// What the app may ask of the device it runs on. The platform fills it in at start-up
// (with --lang overriding the language) and sets it as a runtime service.
#include <string>

namespace engine {

struct Device {
    // The device language as a name ("Portuguese", "German", ... or "undetermined").
    std::string language = "undetermined";
    // Screen density in dots per inch for gesture thresholds; 0 when unknown.
    float dpi = 0;
    // The system asks apps for reduced motion (the browser's prefers-reduced-motion, the
    // desktop's animations switched off).
    bool reducedMotion = false;
    // The display's density as measured (the display's own, or in the browser CSS pixels at 96
    // an inch times the device's pixel ratio); 0 when nothing measured it (headless).
    float measuredDpi = 0;
};

}  // namespace engine

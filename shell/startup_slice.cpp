/*
 * Gives each slice kind its lower-case name for the log, falling back to "scene" for a value
 * outside the enum.
 */
#include "shell/startup_slice.h"

const char* SliceKindName(SliceKind kind) {
    switch (kind) {
        case SliceKind::Sound:
            return "sound";
        case SliceKind::Music:
            return "music";
        case SliceKind::Picture:
            return "picture";
        case SliceKind::Scene:
            return "scene";
        case SliceKind::Upload:
            return "upload";
    }
    return "scene";
}

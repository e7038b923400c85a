#pragma once
// Every stamp plays a short sound of its own when placed, named as the stamp's picture
// ("stamp_cat"). Each is decoded the first time its stamp is placed on a paint screen and kept
// by the sound manager while that screen is open.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

inline constexpr std::array<const char*, 18> kStampNames = {
    "stamp_apple",     "stamp_balloon",   "stamp_butterfly", "stamp_car",     "stamp_cat",
    "stamp_crown",     "stamp_cupcake",   "stamp_duck",      "stamp_fish",    "stamp_flower_head",
    "stamp_heart",     "stamp_ice_cream", "stamp_kite",      "stamp_ladybug", "stamp_rainbow",
    "stamp_snowflake", "stamp_star",      "stamp_sun"};

// The sound of the stamp a picture shows ("ui/paint/stamps/stamp_cat" plays "stamp_cat"); the
// generic "ui_stamp" for any other picture.
std::string StampSoundName(std::string_view stampPicture);

class StampSounds : public engine::Behaviour {
  public:
    // Plays the stamp's own sound, loading it first if need be; "ui_stamp" when it has none
    // or its file cannot be read.
    void Play(std::string_view stampPicture);

  protected:
    void OnDestroyed() override;

  private:
    std::vector<engine::ClipPtr> loaded_;
    std::vector<std::string> missing_;
};

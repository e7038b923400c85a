#pragma once
// Pure rules that turn a decoded photo into a pack's pictures: the camera's orientation
// undone, transparency laid on white, the largest centred part of the packs' shape cut out and
// scaled to the packs' size by averaging the pixels each one covers.
#include "engine/storage/image.h"

namespace photo {

// A picture's size in pixels.
struct PictureShape {
    int width = 0, height = 0;
    bool operator==(const PictureShape&) const = default;
};

// The sizes of the built-in packs' pictures, which the games are laid out for.
inline constexpr PictureShape kPuzzleShape{1024, 768};
inline constexpr PictureShape kCardShape{384, 384};
inline constexpr PictureShape kIconShape{512, 512};

// A photo whose shorter side is below this is too small to cut into a puzzle.
inline constexpr int kMinPhotoSide = 128;

// The camera's EXIF orientation: how the stored pixels are turned to be upright.
enum class Orientation {
    AsStored = 1,
    Mirrored = 2,
    UpsideDown = 3,
    MirroredUpsideDown = 4,
    MirroredTurnedRight = 5,
    TurnedRight = 6,  // stored lying on its left side: turn a quarter clockwise
    MirroredTurnedLeft = 7,
    TurnedLeft = 8,
};

// The tag's value as an orientation; anything outside 1 to 8 is taken as stored.
Orientation OrientationFromExif(int value);

// The picture turned upright.
engine::Image Upright(const engine::Image& stored, Orientation orientation);

// Every pixel laid over opaque white, so a photo with transparency shows no holes.
void FlattenOnWhite(engine::Image& image);

// A rectangle of pixels, x and y counted from the bottom-left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// The largest rectangle of the shape's proportions centred in a width x height picture.
PixelRect CentreCrop(int width, int height, PictureShape shape);

// `from` of the picture scaled to the shape: each output pixel the average of the source
// pixels it covers (the nearest one when it covers less than one).
engine::Image ScaleArea(const engine::Image& image, PixelRect from, PictureShape to);

// The centred crop of the upright picture at the shape's size.
engine::Image FitToShape(const engine::Image& upright, PictureShape shape);

// The pictures a pack keeps of one photo.
struct PhotoPictures {
    engine::Image puzzle;  // kPuzzleShape
    engine::Image card;    // kCardShape
    engine::Image icon;    // kIconShape, the pack's icon when the photo is its first
};
PhotoPictures CutPictures(const engine::Image& upright);

}  // namespace photo

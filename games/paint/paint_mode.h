#pragma once
// What a touch on the sheet does.
// A tap fills a region; a finger draws; a tap places a stamp; a finger rubs out.
enum class PaintMode { Fill, Brush, Stamp, Erase };

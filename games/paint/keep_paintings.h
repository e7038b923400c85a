#pragma once
// Whether the paint screen keeps the child's paintings (a grown-up may switch it off, on a
// shared device say): off, nothing new is written, and the paintings kept before stay as they are.
namespace engine {
class Runtime;
}

inline constexpr const char* kKeepPaintingsKey = "keepPaintings";

bool KeepsPaintings(engine::Runtime& runtime);
void SetKeepsPaintings(engine::Runtime& runtime, bool keep);

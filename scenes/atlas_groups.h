#pragma once
// Which pictures share atlas pages: the small UI art of each folder, and the pack icons with
// the marks drawn on them, so that every screen draws in few calls.
namespace engine {
class Runtime;
}

void AddAtlasGroups(engine::Runtime& runtime);

#pragma once
// Which pictures share atlas pages: the small UI art of each folder, and the pack icons with
// the marks drawn on them, so that every screen draws in few calls.
namespace engine {
class Runtime;
}

void AddAtlasGroups(engine::Runtime& runtime);

// Where the games' art comes after the start (the browser's files for later), groups its folders
// once it is here, before any screen of that frame loads from them.
void AddLateAtlasGroups(engine::Runtime& runtime);

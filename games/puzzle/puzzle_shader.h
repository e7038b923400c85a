#pragma once
// The puzzle material's shader: draws the picture inside a side's diamond, cut by the side's
// tab sprite (tab or the matching socket) and outlined while the side is unfinished.
#include <string>

namespace engine {
class Runtime;
}

namespace puzzle {

constexpr const char* kPieceShader = "puzzle/piece";
constexpr const char* kPictureProperty = "_PuzzleTex";
constexpr const char* kPictureRectProperty = "_PuzzleTexRect";

const std::string& PieceVertexShader();
const std::string& PieceFragmentShader();
// Registers the shader with the runtime's renderer; false (logged) without one or on failure.
bool RegisterPieceShader(engine::Runtime& runtime);

}  // namespace puzzle

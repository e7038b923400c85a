#pragma once
// Where grown-ups keep pictures: the folder `xdg-user-dir PICTURES` names, else ~/Pictures.
#include <filesystem>
#include <optional>
#include <string_view>

// Whether this build can keep pictures in a folder of the user's: a browser has none.
#ifdef __EMSCRIPTEN__
constexpr bool kHasPicturesFolder = false;
#else
constexpr bool kHasPicturesFolder = true;
#endif

// The user's pictures folder; none when neither the tool nor $HOME gives an absolute path.
std::optional<std::filesystem::path> UserPicturesFolder();

// The tool's answer as a folder: one line, trimmed, taken only when it is an absolute path.
std::optional<std::filesystem::path> PicturesFolderFromToolOutput(std::string_view output);

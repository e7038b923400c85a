#pragma once
// Where grown-ups keep pictures: the folder `xdg-user-dir PICTURES` names, else ~/Pictures.
// The tool answers with the home folder itself when no pictures folder is set up; pictures are
// not strewn there, they go to ~/Pictures as well.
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

// The folder from the tool's answer (if any) and $HOME (if absolute): the answer, unless it is
// missing or the home folder itself; then home/Pictures; none without either.
std::optional<std::filesystem::path> ChoosePicturesFolder(
    const std::optional<std::filesystem::path>& answer,
    const std::optional<std::filesystem::path>& home);

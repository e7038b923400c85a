#pragma once
// Where grown-ups keep pictures: the folder `xdg-user-dir PICTURES` names, else ~/Pictures.
#include <filesystem>
#include <optional>
#include <string_view>

// The user's pictures folder; none when neither the tool nor $HOME gives an absolute path.
std::optional<std::filesystem::path> UserPicturesFolder();

// The tool's answer as a folder: one line, trimmed, taken only when it is an absolute path.
std::optional<std::filesystem::path> PicturesFolderFromToolOutput(std::string_view output);

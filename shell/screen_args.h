#pragma once
// What a screen change hands the next screen. A screen passes its own on unless the change
// gives new ones, so a game's end screen still knows the pack and the picture its options
// screen chose.
#include <string>
#include <utility>

// A picture pack, by the id its resource folder, its store keys and its log lines use
// ("natal").
class PackId {
  public:
    PackId() = default;
    explicit PackId(std::string id) : id_(std::move(id)) {}

    const std::string& id() const { return id_; }
    bool empty() const { return id_.empty(); }
    friend bool operator==(const PackId&, const PackId&) = default;

  private:
    std::string id_;
};

// A picture of a pack, counted from 1 as its asset names, store keys and log lines count it
// ("game_puzzle_3").
class PictureNumber {
  public:
    constexpr PictureNumber() = default;
    constexpr explicit PictureNumber(int number) : number_(number) {}
    // The picture at a place of an options grid, counted from 0.
    static constexpr PictureNumber AtIndex(int index) { return PictureNumber(index + 1); }

    constexpr int number() const { return number_; }
    // Its place in a list of the pack's pictures, counted from 0.
    constexpr int index() const { return number_ - 1; }
    friend constexpr bool operator==(PictureNumber, PictureNumber) = default;

  private:
    int number_ = 1;
};

struct ScreenArgs {
    PackId pack{};            // the pack the child chose on Home
    PictureNumber picture{};  // the chosen picture
    int layout = 0;           // the chosen board layout, from 0
};

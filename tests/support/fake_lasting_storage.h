#pragma once
// A host that may clear the saves, as a browser is: it records being asked and answers as told.
#include "engine/core/lasting_storage.h"

class FakeLastingStorage : public engine::LastingStorage {
  public:
    void Ask() override {
        ++asked;
        if (state_ == State::NotAsked) state_ = answer;
    }
    State state() const override { return state_; }

    State answer = State::Granted;  // what the host says when asked
    int asked = 0;

  private:
    State state_ = State::NotAsked;
};

#pragma once
// The app's managers, one object of each type, owned by the runtime: each is made on its first
// use (from the runtime when it takes one) and all are destroyed after the scenes, newest
// first. A fresh runtime is a fresh app, so a process may start and stop the app many times.
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class Runtime;

class AppContext {
  public:
    explicit AppContext(Runtime& runtime) : runtime_(runtime) {}
    ~AppContext() {
        // Newest first: a manager may use the older ones it was made from until it goes.
        while (!entries_.empty()) entries_.pop_back();
    }
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        // The constructor may itself reach other managers, which are then made first.
        auto made = Make<T>();
        T& ref = *made;
        entries_.push_back({std::type_index(typeid(T)), Owned(made.release(), &Delete<T>)});
        return ref;
    }

    template <class T>
    T* Find() const {
        for (const Entry& e : entries_)
            if (e.type == std::type_index(typeid(T))) return static_cast<T*>(e.object.get());
        return nullptr;
    }

    // The behaviour of a kind that the app reaches by type (the screen controller, the music
    // player, the pack manager): the last one set, while it lives.
    template <class T>
    void SetCurrent(T* behaviour) {
        Get<CurrentSlot<T>>().handle = behaviour;
    }
    template <class T>
    T* Current() const {
        const auto* slot = Find<CurrentSlot<T>>();
        return slot ? slot->handle.get() : nullptr;
    }

  private:
    template <class T>
    struct CurrentSlot {
        Handle<T> handle;
    };
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        std::type_index type;
        Owned object;
    };

    template <class T>
    static void Delete(void* p) {
        delete static_cast<T*>(p);
    }
    template <class T>
    std::unique_ptr<T> Make() {
        if constexpr (std::is_constructible_v<T, Runtime&>)
            return std::make_unique<T>(runtime_);
        else
            return std::make_unique<T>();
    }

    Runtime& runtime_;
    std::vector<Entry> entries_;
};

}  // namespace engine

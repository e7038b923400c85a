#pragma once
// The one place the app finds a shared thing by its type. The runtime owns it; it holds
//  - the app's managers, one object of each type, each made on its first use (from the runtime
//    when it takes one) and all destroyed after the scenes, newest first. A fresh runtime is a
//    fresh app, so a process may start and stop the app many times;
//  - what others own and lend it: the platform's services (renderer, input, audio, camera,
//    preferences, resources), which outlive the frames, and the behaviours the app reaches by
//    type (the screen controller, the music player, the pack manager), found while they live.
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class Runtime;

class AppContext {
  public:
    explicit AppContext(Runtime& runtime) : runtime_(runtime) {}
    ~AppContext() { Clear(); }
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // The manager of type T, made now when there is none (or the one lent).
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        // The constructor may itself reach other managers, which are then made first.
        auto made = Make<T>();
        T& ref = *made;
        Put<T>({Owned(made.release(), &Delete<T>), &Itself, false});
        return ref;
    }

    // Lends the context a T that its owner keeps: the last one lent counts, null takes it
    // back. A behaviour (or another tracked object) is found only while it lives.
    template <class T>
    void Lend(T* thing) {
        if constexpr (std::is_base_of_v<Tracked, T>)
            Put<T>({Owned(new Handle<T>(thing), &Delete<Handle<T>>), &Through<T>, true});
        else
            Put<T>({Owned(thing, &Keep), &Itself, true});
    }

    // The T made or lent; null when there is none.
    template <class T>
    T* Find() const {
        auto it = index_.find(std::type_index(typeid(T)));
        if (it == index_.end()) return nullptr;
        const Entry& e = entries_[it->second];
        return static_cast<T*>(e.get(e.object.get()));
    }

    // Destroys the managers, newest first: one may use the older ones it was made from, and
    // everything lent, until it goes.
    // (A destructor may make another manager; it goes next.)
    void Clear() {
        while (true) {
            std::size_t i = entries_.size();
            while (i > 0 && (entries_[i - 1].lent || !entries_[i - 1].object)) --i;
            if (i == 0) break;
            Owned doomed = std::move(entries_[i - 1].object);
            doomed.reset();
        }
        entries_.clear();
        index_.clear();
    }

  private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    using Getter = void* (*)(void*);
    struct Entry {
        Owned object;
        Getter get;
        bool lent;
    };

    template <class T>
    void Put(Entry entry) {
        const std::type_index type(typeid(T));
        if (auto it = index_.find(type); it != index_.end()) {
            entries_[it->second] = std::move(entry);
            return;
        }
        index_.emplace(type, entries_.size());
        entries_.push_back(std::move(entry));
    }
    template <class T>
    static void Delete(void* p) {
        delete static_cast<T*>(p);
    }
    static void Keep(void*) {}
    static void* Itself(void* p) { return p; }
    template <class T>
    static void* Through(void* p) {
        return static_cast<Handle<T>*>(p)->get();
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
    std::unordered_map<std::type_index, std::size_t> index_;
};

}  // namespace engine

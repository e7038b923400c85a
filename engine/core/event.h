#pragma once
// Callback lists: callbacks run in the order added. A callback may add or remove callbacks
// (also itself) while the list runs: callbacks added then first run next time, removed ones
// that have not run yet are skipped.
#include <cstdint>
#include <deque>
#include <functional>

namespace engine {

using CallbackId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    CallbackId Add(Fn fn) {
        const CallbackId id = ++lastId_;
        entries_.push_back({id, std::move(fn), false});
        return id;
    }
    bool Remove(CallbackId id) {
        for (auto& e : entries_)
            if (e.id == id && !e.removed) {
                e.removed = true;
                ++removedCount_;
                Compact();
                return true;
            }
        return false;
    }
    void Clear() {
        for (auto& e : entries_) e.removed = true;
        removedCount_ = entries_.size();
        Compact();
    }
    std::size_t size() const { return entries_.size() - removedCount_; }
    bool empty() const { return size() == 0; }

    void Invoke(Args... args) {
        ++depth_;
        // deque keeps references stable while callbacks push more entries.
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (!e.removed && e.fn) e.fn(args...);
        }
        --depth_;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        CallbackId id;
        Fn fn;
        bool removed;
    };
    void Compact() {
        if (depth_ > 0 || removedCount_ == 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        removedCount_ = 0;
    }

    std::deque<Entry> entries_;
    CallbackId lastId_ = 0;
    std::size_t removedCount_ = 0;
    int depth_ = 0;
};

}  // namespace engine

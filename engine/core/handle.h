#pragma once
// Gone references: a Handle<T> to a tracked object reports gone once the object is destroyed,
// so nothing ever dangles. Scene objects and behaviours are tracked.
#include <memory>

namespace engine {

struct Lifetime {
    bool alive = true;
};

class Tracked {
public:
    Tracked() : lifetime_(std::make_shared<Lifetime>()) {}
    virtual ~Tracked() { lifetime_->alive = false; }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }
    bool alive() const { return lifetime_->alive; }

protected:
    // Called by the engine before destruction hooks finish, so handles read gone from then on.
    void MarkGone() { lifetime_->alive = false; }

private:
    std::shared_ptr<Lifetime> lifetime_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : lifetime_(p ? p->lifetime() : nullptr), ptr_(p) {}
    Handle(T& p) : Handle(&p) {}
    template <class U>
    Handle(const Handle<U>& o) : lifetime_(o.lifetime_), ptr_(o.ptr_) {}

    bool gone() const { return !lifetime_ || !lifetime_->alive; }
    explicit operator bool() const { return !gone(); }
    T* get() const { return gone() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void Reset() { *this = Handle(); }

    // Same target, whether or not it is still alive.
    bool operator==(const Handle& o) const { return ptr_ == o.ptr_ && lifetime_ == o.lifetime_; }
    bool Is(const T* p) const { return ptr_ == p && !gone(); }

    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(get()));
    }

private:
    template <class U>
    friend class Handle;
    std::shared_ptr<Lifetime> lifetime_;
    T* ptr_ = nullptr;
};

}  // namespace engine

// Ref: intrusive reference counting for every engine object, the autorelease
// pool that frees unowned objects at the end of a frame, and RefPtr, the
// owning handle that members and containers use.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refCount_; }
    // Deletes the object when the last reference goes.
    void release() {
        if (--refCount_ == 0) delete this;
    }
    // Hands one reference to the pool; the pool releases it at the end of the frame.
    Ref* autorelease();
    unsigned referenceCount() const { return refCount_; }

protected:
    Ref() = default;  // starts with one reference, owned by the creator
    virtual ~Ref() = default;

private:
    unsigned refCount_ = 1;
};

// Objects made by create() start autoreleased: whoever keeps them must retain
// them (adding a node to a parent does). The director drains once a frame.
class AutoreleasePool {
public:
    static void add(Ref* object);
    static void drain();
    static std::size_t size();
};

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) : p_(o.p_) { if (p_) p_->retain(); }
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <class U>
    RefPtr(const RefPtr<U>& o) : p_(o.get()) { if (p_) p_->retain(); }
    ~RefPtr() { if (p_) p_->release(); }
    RefPtr& operator=(RefPtr o) noexcept { std::swap(p_, o.p_); return *this; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator!=(const RefPtr& o) const { return p_ != o.p_; }

private:
    T* p_ = nullptr;
};

}  // namespace eng

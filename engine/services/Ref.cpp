// Ref and the autorelease pool.
#include "services/Ref.h"

namespace eng {

namespace {
std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}
}  // namespace

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

void AutoreleasePool::add(Ref* object) { pool().push_back(object); }

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others;
    // take the list first so those land in the next drain.
    std::vector<Ref*> objects;
    objects.swap(pool());
    for (Ref* r : objects) r->release();
}

std::size_t AutoreleasePool::size() { return pool().size(); }

}  // namespace eng

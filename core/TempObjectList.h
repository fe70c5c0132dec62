#pragma once
// Per-request owning list of the objects a request obtains from the shell
// (item values, the block object) and of the definitions it makes for bit
// enumerators. Everything adopted is deleted when the list goes out of scope,
// newest first; a null pointer may be adopted and is skipped.
#include <memory>
#include <utility>

namespace dtm {

class CTempObjectList {
public:
    CTempObjectList() = default;
    CTempObjectList(const CTempObjectList&) = delete;
    CTempObjectList& operator=(const CTempObjectList&) = delete;
    ~CTempObjectList() { release(); }

    // Takes the object over, also when it fails: when no node can be had
    // for the objects held so far, the object is deleted and the exception
    // passes.
    template <typename T>
    T* adopt(T* object) {
        std::unique_ptr<T> owned(object);
        if (m_current.object || m_current.destroy) {
            // Keep the present object in a node of its own; the chain grows by
            // one node for every object after the first.
            auto* node = new CTempObjectList;
            node->m_next = m_next;
            node->m_current = m_current;
            m_next = node;
        }
        m_current = Held{owned.release(), [](void* p) { delete static_cast<T*>(p); }};
        return object;
    }

private:
    struct Held {
        void* object = nullptr;
        void (*destroy)(void*) = nullptr;
    };

    void release() {
        if (m_current.object) m_current.destroy(m_current.object);
        m_current = {};
        delete std::exchange(m_next, nullptr);
    }

    CTempObjectList* m_next = nullptr;
    Held m_current;
};

}  // namespace dtm

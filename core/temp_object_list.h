// CTempObjectList: the objects that one builder, validity function or method run obtains,
// released newest first when the owning function returns (normally or by the abort signal).
// The list object itself is the head node and lives in the function's frame.
#pragma once

#include <cstddef>

class CTempObjectList {
public:
    CTempObjectList() = default;
    CTempObjectList(const CTempObjectList&) = delete;
    CTempObjectList& operator=(const CTempObjectList&) = delete;
    ~CTempObjectList() { release(); }

    // Keeps the object (null is allowed) and hands the same pointer back. The object held
    // so far moves into a new node, so a null leaves the head empty and loses nothing.
    template <typename T>
    T* Add(T* object) {
        push(object, object ? &destroy<T> : nullptr);
        return object;
    }
    std::nullptr_t Add(std::nullptr_t) {
        push(nullptr, nullptr);
        return nullptr;
    }

private:
    using Deleter = void (*)(void*);
    struct Node {
        Node* next;
        void* object;
        Deleter deleter;
    };

    template <typename T>
    static void destroy(void* p) {
        delete static_cast<T*>(p);  // through the object's virtual destructor
    }

    void push(void* object, Deleter deleter) {
        if (object_) next_ = new Node{next_, object_, deleter_};
        object_ = object;
        deleter_ = deleter;
    }

    void release() {
        if (object_) deleter_(object_);
        for (Node* node = next_; node;) {
            Node* following = node->next;
            if (node->object) node->deleter(node->object);
            delete node;
            node = following;
        }
    }

    Node* next_ = nullptr;
    void* object_ = nullptr;
    Deleter deleter_ = nullptr;
};

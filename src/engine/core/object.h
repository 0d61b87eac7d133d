// Identity and weak handles. Everything the scene owns (nodes, components) is an Object; whoever may outlive
// one holds a Weak<T>, which reads as none once the object is gone. Copying an object gives a new identity.
#pragma once

#include <memory>

namespace engine {

class Object {
public:
    Object() : _life(std::make_shared<char>(0)) {}
    Object(const Object&) : _life(std::make_shared<char>(0)) {}
    // Assignment keeps this object's own identity, so assigning to itself has nothing to guard.
    Object& operator=(const Object&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object() = default;

    // Expires when the object is destroyed. Used by Weak<T>, listeners and routines.
    std::weak_ptr<const void> LifeToken() const { return _life; }

private:
    std::shared_ptr<const void> _life;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : _object(object) {
        if (object) _life = static_cast<const Object*>(object)->LifeToken();
    }
    template <class U>
    Weak(const Weak<U>& other) : Weak(static_cast<T*>(other.Get())) {}

    T* Get() const { return _life.expired() ? nullptr : _object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Weak(); }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace engine

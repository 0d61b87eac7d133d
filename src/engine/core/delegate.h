// A callback that is an object and a member function, equal by both (so it can be removed again) and skipped once
// its object is gone: for engine Objects through their life token, for shared-owned objects through a weak
// pointer. A delegate made from a plain function is equal only to its own copies.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <class... A>
class Delegate {
public:
    Delegate() = default;

    template <class T>
    static Delegate Bind(T* object, void (T::*method)(A...)) {
        Delegate d;
        if (object) d._holder = std::make_shared<Member<T>>(object, method);
        return d;
    }
    static Delegate From(std::function<void(A...)> function) {
        Delegate d;
        if (function) d._holder = std::make_shared<Plain>(std::move(function));
        return d;
    }

    explicit operator bool() const { return _holder != nullptr; }
    // False once the bound object is gone.
    bool IsAlive() const { return _holder && _holder->Alive(); }
    void operator()(A... args) const {
        if (IsAlive()) _holder->Invoke(args...);
    }
    bool operator==(const Delegate& other) const {
        if (!_holder || !other._holder) return _holder == other._holder;
        return _holder == other._holder || _holder->Equals(*other._holder);
    }

private:
    struct Holder {
        virtual ~Holder() = default;
        virtual void Invoke(A... args) = 0;
        virtual bool Alive() const = 0;
        virtual bool Equals(const Holder& other) const = 0;
    };
    template <class T>
    struct Member final : Holder {
        Member(T* o, void (T::*m)(A...)) : object(o), method(m) {
            if constexpr (std::is_base_of_v<Object, T>)
                life = static_cast<const Object*>(o)->LifeToken();
            else if constexpr (requires { o->weak_from_this(); })
                life = o->weak_from_this();
            tracked = !life.expired();
        }
        // A shared-owned object is kept alive while it runs, so it may drop its last owner from inside.
        void Invoke(A... args) override {
            auto pin = life.lock();
            if (tracked && !pin) return;
            (object->*method)(args...);
        }
        bool Alive() const override { return !tracked || !life.expired(); }
        bool Equals(const Holder& other) const override {
            auto* o = dynamic_cast<const Member*>(&other);
            return o && o->object == object && o->method == method;
        }
        T* object;
        void (T::*method)(A...);
        std::weak_ptr<const void> life;
        bool tracked = false;
    };
    struct Plain final : Holder {
        explicit Plain(std::function<void(A...)> f) : function(std::move(f)) {}
        void Invoke(A... args) override { function(args...); }
        bool Alive() const override { return true; }
        bool Equals(const Holder&) const override { return false; }
        std::function<void(A...)> function;
    };
    std::shared_ptr<Holder> _holder;
};

}  // namespace engine

// The type-keyed container and field injection that hand every collaborator to the game's classes.
//
// A Context maps an exact type to one object. It owns what is installed by shared_ptr (services, modules,
// controllers made for the whole run) and only refers to what is installed by reference (scene components, which
// the scene owns, and an object registering itself in its own child container); a referred object that is gone
// reads as unmapped. A child container starts as a copy of its parent's entries at that moment.
//
// A class lists its injectable fields once, in InjectFields, and calls its base's list first:
//
//     void InjectFields(Injector& inject) override { EmployeeState::InjectFields(inject); inject(_gameManager); }
//
// An Inject<T> field never owns: it reads as none once its object is gone, and using it then throws.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace Injection {

class Injector;

// An object with fields to inject.
class Injectable {
public:
    virtual ~Injectable() = default;
    virtual void InjectFields(Injector&) {}
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// Raised for an unmapped type, a null install and the like.
class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string TypeName(std::type_index type);

template <class T>
inline constexpr bool kIsSharedPtr = false;
template <class T>
inline constexpr bool kIsSharedPtr<std::shared_ptr<T>> = true;

// A non-owning handle filled by an Injector.
template <class T>
class Inject {
public:
    T* Get() const { return (_tracked && _life.expired()) ? nullptr : _object; }
    T* operator->() const { return &Required(); }
    T& operator*() const { return Required(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    friend class Injector;
    T& Required() const {
        if (T* object = Get()) return *object;
        throw InjectionError("injected " + TypeName(typeid(T)) + " is not set");
    }
    T* _object = nullptr;
    std::weak_ptr<const void> _life;
    bool _tracked = false;
};

class Context : public std::enable_shared_from_this<Context> {
public:
    // A root container: maps only itself.
    static std::shared_ptr<Context> Create();
    // A child: a copy of the parent's entries now, with Context mapped to the child.
    static std::shared_ptr<Context> CreateChild(const Context& parent);

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Each under its exact runtime type, replacing what that type held. A shared_ptr is owned; a reference
    // (or pointer) is referred to. A null element throws; those before it stay mapped.
    template <class... A>
    void Install(A&&... objects) {
        (InstallOne(std::forward<A>(objects)), ...);
    }
    // Under the given type T, replacing.
    template <class T, class U>
    void InstallByType(const std::shared_ptr<U>& object) {
        Require(object.get());
        T* as = object.get();
        Put(typeid(T), Entry::Owned(std::shared_ptr<void>(object, static_cast<void*>(as)), as));
    }
    template <class T, class U>
    requires(!kIsSharedPtr<std::remove_cv_t<U>>) void InstallByType(U& object) {
        T* as = &object;
        Put(typeid(T), Entry::Referred(static_cast<void*>(as), LifeOf(object), as));
    }
    // Removes the entry under each element's exact runtime type, whichever object it holds.
    template <class... A>
    void Uninstall(const A&... objects) {
        (UninstallOne(objects), ...);
    }

    // The object under exactly T; throws when there is none (no fallback to the parent or a base).
    template <class T>
    T& Get() const {
        return *static_cast<T*>(Find(typeid(T)).object);
    }
    // The same, shared; none for an object the container only refers to.
    template <class T>
    std::shared_ptr<T> GetShared() const {
        return std::static_pointer_cast<T>(Find(typeid(T)).owned);
    }
    template <class T>
    bool Has() const {
        const Entry* entry = Lookup(typeid(T));
        return entry && entry->Alive();
    }

    // Injects every mapped object, the container and its Injector included, in the order first registered.
    void ApplyInstall();
    // Disposes every mapped disposable object but itself, in registration order, then empties the map.
    void Dispose();

private:
    friend class Injector;
    Context() = default;

    struct Entry {
        void* object = nullptr;          // as the mapped type
        std::shared_ptr<void> owned;     // set when owned
        std::weak_ptr<const void> life;  // set when referred and trackable
        bool tracked = false;
        Injectable* injectable = nullptr;
        IDisposable* disposable = nullptr;
        std::size_t order = 0;
        bool removed = false;  // hides an inherited entry of the type
        bool Alive() const { return !removed && (!tracked || !life.expired()); }
        template <class T>
        static Entry Owned(std::shared_ptr<void> owned, T* typed) {
            Entry e = Referred(owned.get(), {}, typed);
            e.owned = std::move(owned);
            return e;
        }
        template <class T>
        static Entry Referred(void* object, std::weak_ptr<const void> life, T* typed) {
            Entry e;
            e.object = object;
            e.tracked = !life.expired();
            e.life = std::move(life);
            if constexpr (std::is_polymorphic_v<T>) {
                e.injectable = dynamic_cast<Injectable*>(typed);
                e.disposable = dynamic_cast<IDisposable*>(typed);
            }
            return e;
        }
    };

    template <class T>
    static void* MostDerived(T* object) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<void*>(object);
        else
            return static_cast<void*>(object);
    }
    template <class T>
    static std::weak_ptr<const void> LifeOf(T& object) {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return static_cast<const engine::Object&>(object).LifeToken();
        else if constexpr (requires { object.weak_from_this(); })
            return object.weak_from_this();
        else
            return {};
    }
    static void Require(const void* object) {
        if (!object) throw InjectionError("cannot install a null object");
    }
    template <class T>
    void InstallOne(const std::shared_ptr<T>& object) {
        Require(object.get());
        void* whole = MostDerived(object.get());
        Put(typeid(*object), Entry::Owned(std::shared_ptr<void>(object, whole), object.get()));
    }
    template <class T>
    void InstallOne(T* object) {
        Require(object);
        InstallOne(*object);
    }
    template <class T>
    requires(!std::is_pointer_v<std::remove_cvref_t<T>> &&
             !kIsSharedPtr<std::remove_cvref_t<T>>) void InstallOne(T& object) {
        Put(typeid(object), Entry::Referred(MostDerived(&object), LifeOf(object), &object));
    }
    template <class T>
    void UninstallOne(const std::shared_ptr<T>& object) {
        Require(object.get());
        Remove(typeid(*object));
    }
    template <class T>
    void UninstallOne(const T* object) {
        Require(object);
        Remove(typeid(*object));
    }
    template <class T>
    requires(!std::is_pointer_v<T> && !kIsSharedPtr<T>) void UninstallOne(const T& object) { Remove(typeid(object)); }

    using Map = std::unordered_map<std::type_index, Entry>;

    void Put(std::type_index type, Entry entry);
    void Remove(std::type_index type);
    // The entry under `type`, own or inherited; none when there is none or it was removed.
    const Entry* Lookup(std::type_index type) const;
    const Entry& Find(std::type_index type) const;
    // Every entry, own and inherited, in the order first registered.
    std::vector<Entry> InOrder() const;
    // The entries a child starts with: these, owned ones only referred to. Made once while nothing changes, and
    // shared by every child made meanwhile (thousands of entities start from one container).
    const std::shared_ptr<const Map>& ForChildren() const;
    void MapSelf();

    std::shared_ptr<const Map> _inherited;  // the parent's entries when this child was made
    Map _objects;                           // this container's own entries, over the inherited ones
    mutable std::shared_ptr<const Map> _forChildren;
    std::size_t _nextOrder = 0;
};

class Injector final : public Injectable {
public:
    explicit Injector(const std::shared_ptr<Context>& context);

    // Fills the value's fields (its most derived list). Nothing for none.
    void Inject(Injectable* value) {
        if (value) value->InjectFields(*this);
    }
    void Inject(Injectable& value) { value.InjectFields(*this); }
    // Fills the fields that Base lists, as when the value is injected with its base type named.
    template <class Base, class T>
    void InjectAs(T& value) {
        static_cast<Base&>(value).Base::InjectFields(*this);
    }

    // One field: set to what the container maps under exactly T now; throws when nothing is.
    template <class T>
    void operator()(::Injection::Inject<T>& field) {
        const Context::Entry& entry = Bound().Find(typeid(T));
        field._object = static_cast<T*>(entry.object);
        field._life = entry.owned ? std::weak_ptr<const void>(entry.owned) : entry.life;
        field._tracked = entry.owned || entry.tracked;
    }
    template <class... T>
    void operator()(::Injection::Inject<T>&... fields) {
        ((*this)(fields), ...);
    }

    Context& Bound() const;

private:
    std::weak_ptr<Context> _context;
};

}  // namespace Injection

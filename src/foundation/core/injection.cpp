/*
 * Maps types to objects and fills injected fields from that map. A container lays its own entries
 * over a read-only snapshot of its parent's, and a lookup tries its own first. Put and Remove drop
 * the cached snapshot, so children made later see the change while existing ones keep what they
 * started with. ApplyInstall and Dispose both walk the merged list from InOrder. An Injector holds
 * its container weakly and looks it up again for each field.
 */
#include "foundation/core/injection.h"

#include <cxxabi.h>
#include <algorithm>

namespace Injection {

std::string TypeName(std::type_index type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    // The demangler allocates the name with malloc, so free must release it; after a failure the
    // pointer is null and free does nothing.
    std::free(name);
    return result;
}

std::shared_ptr<Context> Context::Create() {
    std::shared_ptr<Context> context(new Context());
    context->_objects.reserve(100);
    // Cannot move into the constructor: weak_from_this is empty until a shared_ptr owns the
    // object.
    context->MapSelf();
    return context;
}

std::shared_ptr<Context> Context::CreateChild(const Context& parent) {
    std::shared_ptr<Context> context(new Context());
    context->_inherited = parent.ForChildren();
    // Continues the parent's count so that new types sort after inherited ones: if the parent
    // would give 12 next, so does the child.
    context->_nextOrder = parent._nextOrder;
    context->MapSelf();
    return context;
}

const std::shared_ptr<const Context::Map>& Context::ForChildren() const {
    if (_forChildren) return _forChildren;
    auto entries = std::make_shared<Map>();
    entries->reserve((_inherited ? _inherited->size() : 0) + _objects.size());
    if (_inherited) *entries = *_inherited;
    for (const auto& [type, entry] : _objects) {
        if (entry.removed) {
            entries->erase(type);
            continue;
        }
        Entry& copy = entries->insert_or_assign(type, entry).first->second;
        // What the parent owns the child only refers to: a registry that keeps an entity keeps its container, which
        // must not keep the game alive in turn.
        if (copy.owned) {
            // Must come before the reset below, or life would have nothing to watch and the entry
            // would read as dead.
            copy.life = copy.owned;
            copy.tracked = true;
            copy.owned.reset();
        }
    }
    _forChildren = std::move(entries);
    return _forChildren;
}

void Context::MapSelf() {
    // Referred to, not owned: a container never keeps itself alive.
    Put(typeid(Context), Entry::Referred(this, weak_from_this(), this));
}

void Context::Put(std::type_index type, Entry entry) {
    // Keeps its first place in the order when replaced; a removed type comes back at the end.
    auto own = _objects.find(type);
    if (own != _objects.end()) {
        entry.order = own->second.removed ? _nextOrder++ : own->second.order;
    } else {
        const Entry* inherited = Lookup(type);
        entry.order = inherited ? inherited->order : _nextOrder++;
    }
    _objects.insert_or_assign(type, std::move(entry));
    _forChildren.reset();
}

void Context::Remove(std::type_index type) {
    if (_inherited && _inherited->contains(type)) {
        Entry hidden;
        // The inherited map is shared with other children and cannot be edited, so a marker in
        // this container hides the entry.
        hidden.removed = true;
        _objects.insert_or_assign(type, std::move(hidden));
    } else {
        _objects.erase(type);
    }
    _forChildren.reset();
}

const Context::Entry* Context::Lookup(std::type_index type) const {
    // A removal marker ends the search here, which keeps the inherited entry from showing through.
    if (auto it = _objects.find(type); it != _objects.end()) return it->second.removed ? nullptr : &it->second;
    if (_inherited)
        if (auto it = _inherited->find(type); it != _inherited->end()) return &it->second;
    return nullptr;
}

const Context::Entry& Context::Find(std::type_index type) const {
    const Entry* entry = Lookup(type);
    if (!entry || !entry->Alive()) throw InjectionError("nothing registered as " + TypeName(type));
    return *entry;
}

std::vector<Context::Entry> Context::InOrder() const {
    std::vector<Entry> list;
    list.reserve(_objects.size() + (_inherited ? _inherited->size() : 0));
    for (const auto& [type, entry] : _objects)
        if (!entry.removed) list.push_back(entry);
    // Skips types with an own entry, markers included, so a type appears at most once.
    if (_inherited)
        for (const auto& [type, entry] : *_inherited)
            if (!_objects.contains(type)) list.push_back(entry);
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    return list;
}

void Context::ApplyInstall() {
    Injector& injector = Get<Injector>();
    // A copy: an injection may install more, and what it installs is injected by the next ApplyInstall.
    for (const Entry& entry : InOrder())
        if (entry.Alive() && entry.injectable) injector.Inject(entry.injectable);
}

void Context::Dispose() {
    // Disposing an object may release the last outside reference to this container; this one keeps
    // it alive until the maps are emptied.
    auto keep = shared_from_this();
    for (const Entry& entry : InOrder())
        if (entry.object != this && entry.Alive() && entry.disposable) entry.disposable->Dispose();
    _objects.clear();
    _inherited.reset();
    _forChildren.reset();
}

Injector::Injector(const std::shared_ptr<Context>& context) : _context(context) {
    if (!context) throw InjectionError("an injector needs a container");
}

Context& Injector::Bound() const {
    auto context = _context.lock();
    if (!context) throw InjectionError("the injector's container is gone");
    return *context;  // the container's owner keeps it alive across the injection
}

}  // namespace Injection

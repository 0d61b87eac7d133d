#include "foundation/core/injection.h"

#include <cxxabi.h>
#include <algorithm>

namespace Injection {

std::string TypeName(std::type_index type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    return result;
}

std::shared_ptr<Context> Context::Create() {
    std::shared_ptr<Context> context(new Context());
    context->_objects.reserve(100);
    context->MapSelf();
    return context;
}

std::shared_ptr<Context> Context::CreateChild(const Context& parent) {
    std::shared_ptr<Context> context(new Context());
    context->_objects = parent._objects;
    // What the parent owns the child only refers to: a registry that keeps an entity keeps its container, which
    // must not keep the game alive in turn.
    for (auto& [type, entry] : context->_objects)
        if (entry.owned) {
            entry.life = entry.owned;
            entry.tracked = true;
            entry.owned.reset();
        }
    context->_nextOrder = parent._nextOrder;
    context->MapSelf();
    return context;
}

void Context::MapSelf() {
    // Referred to, not owned: a container never keeps itself alive.
    Put(typeid(Context), Entry::Referred(this, weak_from_this(), this));
}

void Context::Put(std::type_index type, Entry entry) {
    auto it = _objects.find(type);
    // Keeps its first place in the order when replaced.
    entry.order = it == _objects.end() ? _nextOrder++ : it->second.order;
    _objects.insert_or_assign(type, std::move(entry));
}

void Context::Remove(std::type_index type) { _objects.erase(type); }

const Context::Entry& Context::Find(std::type_index type) const {
    auto it = _objects.find(type);
    if (it == _objects.end() || !it->second.Alive()) throw InjectionError("nothing registered as " + TypeName(type));
    return it->second;
}

namespace {
template <class Map>
std::vector<typename Map::mapped_type> InOrder(const Map& objects) {
    std::vector<typename Map::mapped_type> list;
    list.reserve(objects.size());
    for (auto& [type, entry] : objects) list.push_back(entry);
    std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return list;
}
}  // namespace

void Context::ApplyInstall() {
    Injector& injector = Get<Injector>();
    // A copy: an injection may install more, and what it installs is injected by the next ApplyInstall.
    for (const Entry& entry : InOrder(_objects))
        if (entry.Alive() && entry.injectable) injector.Inject(entry.injectable);
}

void Context::Dispose() {
    auto keep = shared_from_this();
    for (const Entry& entry : InOrder(_objects))
        if (entry.object != this && entry.Alive() && entry.disposable) entry.disposable->Dispose();
    _objects.clear();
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

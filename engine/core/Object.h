#pragma once

namespace engine {

struct TypeInfo;

// Anything that carries a class declaration: components and plain objects
// that take part in injection or field loading.
class Object {
public:
    virtual ~Object() = default;
    virtual const TypeInfo& GetType() const = 0;
};

}  // namespace engine

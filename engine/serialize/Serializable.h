#pragma once

namespace engine
{

class FieldVisitor;

// Base of the plain types that a field can hold by a type name chosen in the data (Polymorphic<T>): job
// conditions, results and the like. Derived types list their designer-set fields in Reflect, calling
// their base's first, and are registered by name in the ComponentRegistry.
class Serializable
{
public:
    virtual ~Serializable() = default;
    virtual void Reflect(FieldVisitor& visitor) { (void)visitor; }

protected:
    Serializable() = default;
    Serializable(const Serializable&) = default;
    Serializable& operator=(const Serializable&) = default;
};

} // namespace engine

/*
 * Supplies a factory for each lookup rule, for use as the last argument of t.Inject in a type
 * definition. The rules are shared and const, so one can serve many objects of a class.
 */
#pragma once
// Everything a class needs to declare injectable fields, and short names for the rules:
//
//   ENGINE_DEFINE_TYPE(Burner, engine::Component) {
//       t.Inject("trainManager", &Burner::trainManager, Quillet::Rule::Any());
//   }
#include <memory>

#include "engine/core/Declare.h"
#include "game/wiring/FromAny.h"
#include "game/wiring/FromChild.h"
#include "game/wiring/FromParent.h"
#include "game/wiring/FromSelf.h"
#include "game/wiring/FromSibling.h"
#include "game/wiring/FromType.h"
#include "game/wiring/Injector.h"

namespace Quillet::Rule {

inline std::shared_ptr<const FromSelf> Self() { return std::make_shared<const FromSelf>(); }
inline std::shared_ptr<const FromAny> Any() { return std::make_shared<const FromAny>(); }
// Parent() searches up from the parent, Parent(0) asks the root and Parent(2) the grandparent.
inline std::shared_ptr<const FromParent> Parent(int order = 1) { return std::make_shared<const FromParent>(order); }
inline std::shared_ptr<const FromChild> Child(int order = 1) { return std::make_shared<const FromChild>(order); }
inline std::shared_ptr<const FromSibling> Sibling() { return std::make_shared<const FromSibling>(); }
// The rule keeps the address of C's type description, which therefore has to outlive it.
template <class C>
std::shared_ptr<const FromType> Type() {
    return std::make_shared<const FromType>(C::StaticType());
}

}  // namespace Quillet::Rule

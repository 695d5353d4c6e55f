/*
 * Loads, stores and runs calls that a scene file binds to a widget's event. Load refuses a call
 * whose target, component type or operation cannot be resolved, so mistakes show up with the path
 * of the faulty key when the scene is read. Invoke looks the component and the operation up again
 * each time, since the target can be destroyed or lose the component in between, and turns each
 * failure into a logged error and false.
 */
#include "engine/ui/UiCall.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The result refers to the string inside j, so it is valid only as long as j is. A wrong value is
// reported at its own key, such as "/component"; a missing key is reported on the call itself.
const std::string& RequireString(const Json& j, const char* key) {
    if (!j.contains(key)) throw FieldError(std::string("a call needs ") + Quoted(key));
    const Json& v = j.at(key);
    if (!v.is_string() || v.get_ref<const std::string&>().empty())
        throw FieldError("expected a non-empty string, found " + JsonTypeName(v), std::string("/") + key);
    return v.get_ref<const std::string&>();
}

// The operation must exist on the class in the form the call uses.
void CheckOperation(const TypeInfo& type, const std::string& operation, bool withArgument) {
    // Both forms are looked up so that the error can tell a wrong form from an unknown name:
    // giving an argument to a plain MusicToggle reports "takes no argument" at "/argument", while
    // a misspelt name is reported at "/operation".
    const bool plain = type.FindOperation(operation) != nullptr;
    const bool takesString = type.FindTextOperation(operation) != nullptr;
    if (withArgument && !takesString) {
        if (plain) throw FieldError(type.name + "." + operation + " takes no argument", "/argument");
        throw FieldError(type.name + " has no operation " + Quoted(operation) + " taking a string", "/operation");
    }
    if (!withArgument && !plain) {
        if (takesString) throw FieldError(type.name + "." + operation + " needs a string \"argument\"", "/operation");
        throw FieldError(type.name + " has no operation " + Quoted(operation), "/operation");
    }
}

}  // namespace

bool UiCall::Invoke(std::string_view source) const {
    auto fail = [&](const std::string& what) {
        Log::Error(std::string(source) + ": the scene-bound call " + Describe() + " " + what);
        return false;
    };
    if (!Alive(target) || !component) return fail("has no target");
    Component* c = target->GetComponent(*component);
    if (!Alive(c)) return fail("finds no " + component->name + " on " + target->name());
    try {
        // The presence of the argument picks the form, not its content: an empty string still
        // calls the text form.
        if (argument) {
            // Looked up on the component's actual type, which may be derived from the one the call
            // names.
            const OperationDecl* op = c->GetType().FindTextOperation(operation);
            if (!op) return fail("finds no operation taking a string");
            op->callWithText(*c, *argument);
        } else {
            const OperationDecl* op = c->GetType().FindOperation(operation);
            if (!op) return fail("finds no such operation");
            op->call(*c);
        }
    } catch (const std::exception& e) {
        return fail(std::string("failed: ") + e.what());
    } catch (...) {
        // Anything else too: escaping would leave the widget's event half-run for good.
        return fail("failed");
    }
    return true;
}

std::string UiCall::Describe() const {
    // Invoke describes calls that have just failed, so a dead target and a null component must
    // both give text here.
    std::string s = Alive(target) ? target->name() : std::string("(no target)");
    s += " (" + (component ? component->name : std::string("?")) + ")." + operation;
    if (argument) s += "(" + Quoted(*argument) + ")";
    return s;
}

void FieldCodec<UiCall>::Load(UiCall& call, const Json& j, LoadContext& ctx) {
    if (!j.is_object())
        throw FieldError("expected a call {\"target\": ..., \"component\": ..., \"operation\": ...}, found " + JsonTypeName(j));
    // Refusing unknown keys keeps a misspelt "argument" from silently turning the call into one
    // without an argument.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "operation" && it.key() != "argument")
            throw FieldError("unknown key " + Quoted(it.key()) + " in a call", "/" + it.key());

    // Filled in aside and moved into place at the end, so a throw on the way leaves the caller's
    // call as it was.
    UiCall out;
    if (!j.contains("target") || j.at("target").is_null()) throw FieldError("a call needs a \"target\" object", "/target");
    try {
        out.target = ctx.ResolveObject(j.at("target"));
    } catch (const FieldError& e) {
        // Puts the key in front of the inner path, so that "/x" inside the reference is reported
        // as "/target/x".
        throw FieldError(e.what(), "/target" + e.where());
    }
    if (!out.target) throw FieldError("a call needs a \"target\" object", "/target");

    const std::string& typeName = RequireString(j, "component");
    out.component = TypeRegistry::Find(typeName);
    if (!out.component) throw FieldError("unknown component type " + Quoted(typeName), "/component");

    out.operation = RequireString(j, "operation");
    if (j.contains("argument")) {
        const Json& argument = j.at("argument");
        if (!argument.is_string()) throw FieldError("expected a string argument, found " + JsonTypeName(argument), "/argument");
        out.argument = argument.get<std::string>();
    }
    // Comes last because it needs the resolved type, the name and whether there is an argument.
    CheckOperation(*out.component, out.operation, out.argument.has_value());
    call = std::move(out);
}

void FieldCodec<UiCall>::Store(const UiCall& call, Json& j, StoreContext& ctx) {
    j = Json::object();
    j["target"] = ctx.RefOf(call.target);
    j["component"] = call.component ? Json(call.component->name) : Json();
    j["operation"] = call.operation;
    // Left out when unset, because Load refuses an argument that is not a string, null included.
    if (call.argument) j["argument"] = *call.argument;
}

}  // namespace engine

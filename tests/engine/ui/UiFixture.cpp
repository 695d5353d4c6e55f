/*
 * Sets up the engine for widget tests, gives Switchboard its operations by name, and loads or
 * stores single component fields as a scene file would. The constructor has to register the types
 * before a test adds or loads components.
 */
#include "UiFixture.h"

#include "engine/core/Declare.h"
#include "engine/ui/UiTypes.h"

namespace uitest {

ENGINE_DEFINE_TYPE(Switchboard, engine::Component) {
    t.Operation("MusicToggle", &Switchboard::MusicToggle);
    t.Operation("Fail", &Switchboard::Fail);
    t.Operation("FailOddly", &Switchboard::FailOddly);
    t.Operation("SelectLanguage", &Switchboard::SelectLanguage);
}

UiTest::UiTest() {
    // A process-wide setting, which the destructor turns back on.
    engine::Log::SetEchoToStderr(false);
    engine::RegisterUiTypes();
    engine::TypeRegistry::Register(Switchboard::StaticType());
    // The list outlives each test, so lines from the one before must go.
    Journal().clear();
}

UiTest::~UiTest() { engine::Log::SetEchoToStderr(true); }

void UiTest::Load(engine::Component& c, const engine::Json& fields) {
    NameContext ctx(scene());
    for (const auto& [key, value] : fields.items()) {
        const engine::FieldDecl* f = c.GetType().FindField(key);
        if (!f) throw engine::FieldError("no field \"" + key + "\"");
        try {
            f->load(c, value, ctx);
        } catch (const engine::FieldError& e) {
            // Builds the path from the outside in: "/onClickCalls" and then "/0/target".
            throw engine::FieldError(e.what(), "/" + key + e.where());
        }
    }
    // Runs after all fields are in, so checks that compare two fields see both new values.
    c.GetType().Validate(c);
}

engine::Json UiTest::Store(const engine::Component& c, const std::string& field) {
    NameStore ctx;
    engine::Json j;
    c.GetType().FindField(field)->store(c, j, ctx);
    return j;
}

}  // namespace uitest

#pragma once
// A load context for fields that hold no links: every reference reads as none.
#include "engine/core/FieldCodec.h"

class NoReferences final : public engine::LoadContext {
public:
    engine::GameObject* ResolveObject(const engine::Json&) override { return nullptr; }
    engine::Component* ResolveComponent(const engine::Json&, const engine::TypeInfo&) override { return nullptr; }
    engine::Template ResolveTemplate(const engine::Json&) override { return {}; }
};

/*
 * Describes the mesh renderer's settings to the type system and checks that the mesh name is a
 * built-in one.
 */
#include "engine/render/MeshRenderer.h"

#include <string>

#include "engine/core/Declare.h"
#include "engine/render/MeshLibrary.h"

namespace engine {

ENGINE_DEFINE_TYPE(MeshRenderer, Component) {
    t.Field("mesh", &MeshRenderer::mesh);
    // The colour sits inside the private material, so it is reached through a getter and setter
    // instead of a member pointer.
    t.Property("color", &MeshRenderer::color, &MeshRenderer::SetColor);
    t.Field("size", &MeshRenderer::size);
    t.Field("center", &MeshRenderer::center);
    t.Validate(&MeshRenderer::CheckFields);
}

void MeshRenderer::CheckFields() const {
    if (!MeshLibrary::Has(mesh)) {
        std::string names;
        for (std::string_view n : MeshLibrary::Names()) names += (names.empty() ? "" : ", ") + std::string(n);
        throw FieldError("no built-in mesh \"" + mesh + "\" (there are " + names + ")", "/mesh");
    }
}

}  // namespace engine

/*
 * Holds the one installed factory for the whole program; Get throws until Install has run.
 */
#include "engine/core/TreeFactory.h"

#include <stdexcept>

namespace engine {
namespace {
const TreeFactory*& Installed() {
    static const TreeFactory* factory = nullptr;
    return factory;
}
}  // namespace

// Keeps only the address, so the factory must outlive its use through Get.
void TreeFactory::Install(const TreeFactory& factory) { Installed() = &factory; }

const TreeFactory& TreeFactory::Get() {
    if (!Installed()) throw std::logic_error("objects from templates and copies need the scene-file module (engine/scene)");
    return *Installed();
}

}  // namespace engine

/*
 * Yields the data's path, or a lasting empty string when data_ is null.
 */
#include "engine/core/Template.h"

namespace engine {

const std::string& Template::path() const {
    static const std::string none;
    return data_ ? data_->path : none;
}

}  // namespace engine

#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The parsed contents of one template file: an object tree like a scene's.
struct TemplateData {
    std::string path;    // resource path, "Items/Crate"
    std::string source;  // the file it was read from, for messages
    nlohmann::json root; // the root object
};

// A reference to a template (engine/scene/Resources.h loads them). Empty when unset or
// when a load found nothing.
class Template {
public:
    Template() = default;
    explicit Template(std::shared_ptr<const TemplateData> data) : data_(std::move(data)) {}
    bool valid() const { return data_ != nullptr; }
    explicit operator bool() const { return valid(); }
    const std::string& path() const;
    const TemplateData* data() const { return data_.get(); }
    friend bool operator==(const Template& a, const Template& b) { return a.data_ == b.data_; }

private:
    std::shared_ptr<const TemplateData> data_;
};

}  // namespace engine

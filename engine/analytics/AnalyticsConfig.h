#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How the analytics service is activated. The API key stays in memory only:
// nothing here writes it anywhere.
class AnalyticsConfig {
public:
    explicit AnalyticsConfig(std::string apiKey) : apiKey_(std::move(apiKey)) {}

    const std::string& apiKey() const { return apiKey_; }

    // Whether the first activation counts as an update of an earlier install.
    // Unset keeps the service's default.
    void SetFirstActivationAsUpdate(bool value) { firstActivationAsUpdate_ = value; }
    std::optional<bool> firstActivationAsUpdate() const { return firstActivationAsUpdate_; }

    // 36 characters: lowercase hexadecimal digits in groups of 8-4-4-4-12, joined by hyphens.
    static bool IsWellFormedKey(std::string_view key);

private:
    std::string apiKey_;
    std::optional<bool> firstActivationAsUpdate_;
};

}  // namespace engine

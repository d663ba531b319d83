#pragma once

#include <string>

namespace korvane::engine {

// The stand-in's registrar: only the name it was asked for.
class PluginRegistrar {
public:
    explicit PluginRegistrar(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace korvane::engine

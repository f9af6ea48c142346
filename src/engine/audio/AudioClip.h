#pragma once

#include <string>

namespace engine {

/// A sound by its name under data/sound, such as "select" or "music/menu". An empty name is no clip.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    /// In seconds. A missing or damaged file is logged as an error, once, and has length 0.
    float Length() const;

    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const AudioClip&) const = default;

private:
    std::string name_;
};

}  // namespace engine

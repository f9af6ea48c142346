#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class Face;

/// A font asset: a chain of faces, of which the first that has a character draws it.
class Font {
public:
    Font(std::string name, std::vector<Face*> faces, float lineHeight)
        : name_(std::move(name)), faces_(std::move(faces)), lineHeight_(lineHeight) {}

    const std::string& Name() const { return name_; }

    /// Null when no face has it. Faces beyond the one found stay unopened.
    Face* FaceWith(char32_t character) const;
    Face* FirstFace() const { return faces_.empty() ? nullptr : faces_.front(); }

    /// In ems.
    float LineHeight() const { return lineHeight_; }

private:
    std::string name_;
    std::vector<Face*> faces_;
    float lineHeight_;
};

}  // namespace engine

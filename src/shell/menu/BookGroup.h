/*
 * Ties a book's id to the picture, title and button that show it, and gives that id as its content
 * id.
 */
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// One book of the carousel.
class BookGroup : public engine::Component {
public:
    std::string guid;
    engine::Ref<ui::Image> bookImage;
    engine::Ref<ui::Text> bookTitleTMP;
    engine::Ref<ui::Button> button;

    std::string ContentId() const override { return guid; }
};

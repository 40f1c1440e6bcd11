/*
 * Joins the shapes and texts of a finished layout into one list, the texts last so that they are
 * painted over the shapes, and passes it to the painter.
 */
#include "detailpicture.h"

#include "picturepainter.h"

PictureElements PictureOf(const DetailPicture& picture) {
    PictureElements elements;
    elements.reserve(picture.shapes.size() + picture.texts.size());
    for (const auto& shape : picture.shapes)
        std::visit([&](const auto& element) { elements.emplace_back(element); }, shape);
    elements.insert(elements.end(), picture.texts.cbegin(), picture.texts.cend());
    return elements;
}

void DrawDetailPicture(const DetailPicture& picture, SurfaceOperations& surface) {
    PaintPicture(PictureOf(picture), surface);
}

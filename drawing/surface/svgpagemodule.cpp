/*
 * Makes an SVG generator from the caller's setup and hands it over, still tied to the caller's
 * device, which must therefore outlive the page.
 */
#include "svgpage.h"

#include <QSvgGenerator>
#include <type_traits>

extern "C" Q_DECL_EXPORT QPaintDevice* dosubunpu_new_svg_page(const SvgPageSetup& setup) {
    static_assert(std::is_same_v<decltype(&dosubunpu_new_svg_page), NewSvgPageEntry>);
    auto* page = new QSvgGenerator;
    page->setOutputDevice(&setup.device);
    page->setSize(setup.size);
    page->setViewBox(QRect(QPoint(), setup.size));
    page->setResolution(setup.dotsPerInch);
    page->setTitle(setup.title);
    return page;
}

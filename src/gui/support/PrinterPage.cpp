/*
 * Works out the page size for new charts from the default printer's page size, or A4 portrait
 * without one, measured at 600 dpi with no margins.
 */
#include "support/PrinterPage.h"

#include <QPageLayout>
#include <QPrinterInfo>

namespace qm {

std::optional<PageSize> DefaultPrinterPage() {
    constexpr int kDpi = 600;
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull()) layout.setPageSize(printer.defaultPageSize());
    const QRect r = layout.paintRectPixels(kDpi);
    return PageSize{r.width(), r.height()};
}

}  // namespace qm

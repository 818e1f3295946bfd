/*
 * Looks up a print scale; any index outside the table gives the default scale.
 */
#include "print/PrintScale.h"

namespace qm {

const PrintScale& PrintScaleAt(int index) {
    if (index < 0 || index >= kPrintScaleCount) index = kDefaultPrintScale;
    return kPrintScales[index];
}

}  // namespace qm

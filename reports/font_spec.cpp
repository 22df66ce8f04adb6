#include "font_spec.h"

namespace reports {

int FontSpec::PointSize() const {
    // A half point rounds up; pixel sizes are small positive whole numbers.
    return (pixelSize * 72 + 48) / 96;
}

FontSpec DefaultPrinterFont() {
    // A line printer's plain typewriter face at 12 points.
    return FontSpec{"Courier New", 16, false, false, true};
}

} // namespace reports

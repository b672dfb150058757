#include "ui/text_measure.h"

#include "ui/text_ops.h"

namespace ui {

int FixedWidthMeasure::width(const std::string& text) const { return Len(text) * charWidth_; }

}  // namespace ui

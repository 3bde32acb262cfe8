#pragma once

#include "analysis/analysis.h"

#include <QColor>
#include <QIcon>

class QStyle;

namespace ui {

// How the windows show a severity: the style's message icon (critical,
// warning, information) and a text colour that reads on the window's ground.
QIcon SeverityIcon(analysis::Severity severity, const QStyle* style);
QColor SeverityInk(analysis::Severity severity);

}  // namespace ui

/*
 * Maps an analysis severity to the style's standard message icon and to a text colour. Info, Count
 * and any value the switch does not match fall through to the information icon and black.
 */
#include "ui/common/severity.h"

#include <QStyle>

namespace ui {

QIcon SeverityIcon(analysis::Severity severity, const QStyle* style) {
    switch (severity) {
        case analysis::Severity::Error:
            return style->standardIcon(QStyle::SP_MessageBoxCritical);
        case analysis::Severity::Warning:
            return style->standardIcon(QStyle::SP_MessageBoxWarning);
        case analysis::Severity::Info:
        case analysis::Severity::Count:
            break;
    }
    return style->standardIcon(QStyle::SP_MessageBoxInformation);
}

QColor SeverityInk(analysis::Severity severity) {
    switch (severity) {
        case analysis::Severity::Error:
            // Errors and warnings get dark tones rather than pure colours, so the text stays
            // readable.
            return {160, 0, 20};
        case analysis::Severity::Warning:
            return {138, 78, 0};
        case analysis::Severity::Info:
        case analysis::Severity::Count:
            break;
    }
    return Qt::black;
}

}  // namespace ui

#pragma once

#include "texts/language.h"
#include "worksheet/workbook.h"

#include <QDate>
#include <QRectF>
#include <QString>

class QPainter;

namespace ui {

// One A4 page about a tab: title and date, the inputs and results with their
// symbols, units and the worksheet's display patterns, the size line, the
// checks, the schematic and the analysis plots (painted by the analysis
// window's code, as vectors). page is in points.
void PaintReport(QPainter& painter, const QRectF& page, const worksheet::Sheet& sheet,
                 worksheet::Tab tab, const QString& sizeLine, texts::Language language, QDate date);

// The report as a one-page PDF; empty on success, else the reason.
QString ExportReport(const QString& path, const worksheet::Sheet& sheet, worksheet::Tab tab,
                     const QString& sizeLine, texts::Language language);

}  // namespace ui

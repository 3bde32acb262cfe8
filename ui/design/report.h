#pragma once

#include "analysis/analysis.h"
#include "search/suggest.h"
#include "texts/language.h"
#include "worksheet/workbook.h"

#include <QByteArray>
#include <QDate>
#include <QPageSize>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPrinter;
class QPainter;

namespace ui {

// One A4 page about a tab: title and date, the inputs and results with their
// symbols, units and the worksheet's display patterns, the size line, the
// checks, the schematic and the analysis plots (painted by the analysis
// window's code, as vectors), from the tab's analysis. page is in points.
// Returns how many of the plots it painted: those without room to be read
// (45 mm each) are left for a page of their own.
int PaintReport(QPainter& painter, const QRectF& page, const worksheet::Sheet& sheet,
                const analysis::Result& result, worksheet::Tab tab, const QString& sizeLine,
                texts::Language language, QDate date);

// The report on a page device (a PDF writer, a printer) as one page on the
// device's paper (a plot on a second where the first has no room for it;
// with a material chosen, the core on a page of its own),
// laid out in points whatever the device's resolution: the export and the
// print are painted by this one path. False when the device failed (a
// printer that could not start or finish the job).
// With suggestions, their table on a last page.
bool PaintReportPage(QPagedPaintDevice& device, const worksheet::Sheet& sheet, worksheet::Tab tab,
                     const QString& sizeLine, texts::Language language, QDate date,
                     const magnetics::MaterialSource& materials,
                     const search::Outcome* suggestions = nullptr);

// A printer as the report wants it before the print dialog: the whole sheet
// addressable, A4 unless the user chooses other paper.
void SetUpReportPrinter(QPrinter& printer);

// The report as the bytes of a PDF (one page, two with a material) on the
// paper given, for the files layer to write.
QByteArray ReportPdf(const worksheet::Sheet& sheet, worksheet::Tab tab, const QString& sizeLine,
                     texts::Language language, const magnetics::MaterialSource& materials,
                     const QPageSize& paper = QPageSize(QPageSize::A4),
                     const search::Outcome* suggestions = nullptr);

}  // namespace ui

#include "ui/design/design_controller.h"

#include "design/design_file.h"
#include "project_version.h"
#include "texts/catalogue.h"
#include "texts/design_texts.h"
#include "texts/results_table.h"
#include "ui/common/language_state.h"
#include "ui/common/utf8.h"
#include "ui/design/report.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace ui {

DesignController::DesignController(const LanguageState& language, MainWindow& mainWindow)
    : language_(language), mainWindow_(mainWindow) {
    connect(mainWindow.OpenItem(), &QAction::triggered, this, &DesignController::Open);
    connect(mainWindow.SaveItem(), &QAction::triggered, this, &DesignController::Save);
    connect(mainWindow.SaveAsItem(), &QAction::triggered, this, &DesignController::SaveAs);
    connect(mainWindow.CopyItem(), &QAction::triggered, this, &DesignController::CopyResults);
    connect(mainWindow.ExportItem(), &QAction::triggered, this, &DesignController::ExportReport);
    connect(mainWindow.PrintItem(), &QAction::triggered, this, &DesignController::PrintReport);
    connect(&mainWindow, &MainWindow::designDropped, this, &DesignController::OpenFile);
}

void DesignController::Problem(const std::string& text) {
    QMessageBox::warning(
        &mainWindow_, FromUtf8(texts::Text(texts::TextId::ErrorCaption, language_.TextLanguage())),
        FromUtf8(text));
}

bool DesignController::OpenFile(const QString& path) {
    const auto read = design::ReadFile(QFile::encodeName(path).toStdString());
    if (const auto* error = std::get_if<design::Error>(&read)) {
        Problem(texts::DesignProblemText(*error, path.toStdString(), language_.TextLanguage()));
        return false;
    }
    mainWindow_.SetInputs(std::get<design::Design>(read));
    currentFile_ = path;
    return true;
}

bool DesignController::SaveFile(const QString& path) {
    const std::string program = "chokedesigner " + std::string(kProjectVersion);
    const std::string reason =
        design::WriteFile(QFile::encodeName(path).toStdString(),
                          design::Write(design::DesignOf(mainWindow_.Book()), program));
    if (!reason.empty()) {
        Problem(texts::DesignNotSavedText(path.toStdString(), reason, language_.TextLanguage()));
        return false;
    }
    currentFile_ = path;
    return true;
}

void DesignController::Open() {
    const auto text = [this](texts::TextId id) {
        return FromUtf8(texts::Text(id, language_.TextLanguage()));
    };
    const QString path = QFileDialog::getOpenFileName(
        &mainWindow_, text(texts::TextId::DesignOpen).remove(QStringLiteral("...")), currentFile_,
        text(texts::TextId::DesignFileFilter));
    if (!path.isEmpty()) OpenFile(path);
}

void DesignController::Save() {
    if (currentFile_.isEmpty()) {
        SaveAs();
    } else {
        SaveFile(currentFile_);
    }
}

void DesignController::SaveAs() {
    const auto text = [this](texts::TextId id) {
        return FromUtf8(texts::Text(id, language_.TextLanguage()));
    };
    QFileDialog dialog(&mainWindow_,
                       text(texts::TextId::DesignSaveAs).remove(QStringLiteral("...")),
                       currentFile_, text(texts::TextId::DesignFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("choke"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    SaveFile(dialog.selectedFiles().front());
}

bool DesignController::ExportReportTo(const QString& path) {
    const worksheet::Tab tab = mainWindow_.ShownTab();
    const QString reason =
        ui::ExportReport(path, mainWindow_.Book()[tab], tab, mainWindow_.SizeLineText(tab),
                         language_.TextLanguage());
    if (!reason.isEmpty()) {
        Problem(texts::DesignNotSavedText(path.toStdString(), reason.toStdString(),
                                          language_.TextLanguage()));
        return false;
    }
    return true;
}

void DesignController::ExportReport() {
    const auto text = [this](texts::TextId id) {
        return FromUtf8(texts::Text(id, language_.TextLanguage()));
    };
    QFileDialog dialog(&mainWindow_,
                       text(texts::TextId::ExportReport).remove(QStringLiteral("...")), QString(),
                       text(texts::TextId::ReportFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    ExportReportTo(dialog.selectedFiles().front());
}

void DesignController::PrintReport() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, &mainWindow_);
    if (dialog.exec() != QDialog::Accepted) return;
    QPainter painter(&printer);
    // The page is laid out in points, as the PDF is.
    const double scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    const QRectF page = printer.paperRect(QPrinter::Point);
    const worksheet::Tab tab = mainWindow_.ShownTab();
    PaintReport(painter, QRectF(0, 0, page.width(), page.height()), mainWindow_.Book()[tab], tab,
                mainWindow_.SizeLineText(tab), language_.TextLanguage(), QDate::currentDate());
}

void DesignController::CopyResults() {
    const worksheet::Tab tab = mainWindow_.ShownTab();
    QGuiApplication::clipboard()->setText(
        FromUtf8(texts::ResultsTable(mainWindow_.Book()[tab], language_.TextLanguage())));
}

}  // namespace ui

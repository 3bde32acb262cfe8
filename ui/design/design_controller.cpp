#include "ui/design/design_controller.h"

#include "files/safe_file.h"
#include "project_version.h"
#include "texts/catalogue.h"
#include "texts/design_texts.h"
#include "texts/results_table.h"
#include "ui/common/language_state.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8.h"
#include "ui/design/report.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace ui {
namespace {

std::string FileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

DesignController::DesignController(const LanguageState& language, MainWindow& mainWindow)
    : language_(language), mainWindow_(mainWindow) {
    connect(mainWindow.OpenItem(), &QAction::triggered, this, &DesignController::Open);
    connect(mainWindow.SaveItem(), &QAction::triggered, this, &DesignController::Save);
    connect(mainWindow.SaveAsItem(), &QAction::triggered, this, &DesignController::SaveAs);
    connect(mainWindow.CopyItem(), &QAction::triggered, this, &DesignController::CopyResults);
    connect(mainWindow.ExportItem(), &QAction::triggered, this, &DesignController::ExportReport);
    connect(mainWindow.PrintItem(), &QAction::triggered, this, &DesignController::PrintReport);
    connect(&mainWindow, &MainWindow::designDropped, this, &DesignController::OpenOther);
    // Every edit may make the design differ from its file, or agree again.
    connect(&mainWindow, &MainWindow::recalculated, this, &DesignController::ShowDocument);
    // Every way of closing (Exit, the close box, the window manager's key)
    // arrives as a close event; it is seen here before the window unloads.
    mainWindow.installEventFilter(this);
}

void DesignController::Problem(const std::string& text) {
    ShowWarning(&mainWindow_,
                FromUtf8(texts::Text(texts::TextId::ErrorCaption, language_.TextLanguage())),
                FromUtf8(text));
}

void DesignController::Remember(const QByteArray& name, const design::Design& design,
                                std::string bytes) {
    currentFile_ = QFile::decodeName(name);
    currentSystemName_ = name;
    savedDesign_ = design;
    savedBytes_ = std::move(bytes);
    ShowDocument();
}

void DesignController::ShowDocument() {
    if (currentFile_.isEmpty()) return;
    mainWindow_.SetDocument(QFileInfo(currentFile_).fileName(), HasUnsavedEdits());
}

std::string DesignController::SystemName(const QString& path) const {
    if (path == currentFile_ && !currentSystemName_.isEmpty()) {
        return currentSystemName_.toStdString();
    }
    return FileName(path);
}

bool DesignController::OpenFile(const QString& path) {
    return OpenSystemFile(QFile::encodeName(path));
}

bool DesignController::OpenSystemFile(const QByteArray& name) {
    const QString path = QFile::decodeName(name);
    const auto read = files::ReadRegularFile(name.toStdString(), design::kMaxFileSize);
    const auto opened = [&]() -> std::variant<design::Design, design::Error> {
        if (const auto* error = std::get_if<files::ReadError>(&read)) {
            return design::ErrorOf(*error);
        }
        return design::Read(std::get<std::string>(read));
    }();
    if (const auto* error = std::get_if<design::Error>(&opened)) {
        Problem(texts::DesignProblemText(*error, path.toStdString(), language_.TextLanguage()));
        return false;
    }
    const auto& design = std::get<design::Design>(opened);
    // The same figures wherever and whenever the file is opened: from the
    // default inputs, not from what the window held.
    mainWindow_.SetBook(design::Opened(design));
    Remember(name, design, std::get<std::string>(read));
    return true;
}

bool DesignController::SaveFile(const QString& path) {
    const texts::Language language = language_.TextLanguage();
    const auto tr = [language](texts::TextId id) { return FromUtf8(texts::Text(id, language)); };
    // Someone else's save since ours (another window, an editor) is not lost unasked.
    if (path == currentFile_ && savedDesign_) {
        const auto now = files::ReadRegularFile(SystemName(path), design::kMaxFileSize);
        const auto* bytes = std::get_if<std::string>(&now);
        if (bytes && *bytes != savedBytes_ &&
            AskQuestion(&mainWindow_, tr(texts::TextId::DesignSave),
                        FromUtf8(texts::Fill(texts::Text(texts::TextId::ChangedOnDisk, language),
                                             {path.toStdString()})),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
            return false;
        }
    }
    const std::string program = "chokedesigner " + std::string(kProjectVersion);
    const design::Design design = design::DesignOf(mainWindow_.Book());
    std::string bytes = design::Write(design, program);
    const std::string name = SystemName(path);
    if (const auto error = design::WriteFile(name, bytes)) {
        Problem(texts::DesignNotSavedText(path.toStdString(), *error, language));
        return false;
    }
    Remember(QByteArray::fromStdString(name), design, std::move(bytes));
    // Saved as it stands, but the file alone does not give what the window shows.
    const std::string kept = texts::KeptFigures(mainWindow_.Book(), language);
    if (!kept.empty()) {
        ShowWarning(&mainWindow_, tr(texts::TextId::DesignSave),
                    FromUtf8(texts::Fill(texts::Text(texts::TextId::DesignSavedWithKept, language),
                                         {kept})));
    }
    return true;
}

bool DesignController::HasUnsavedEdits() const {
    if (!savedDesign_) return false;
    const design::Design shown = design::DesignOf(mainWindow_.Book());
    return shown.inputs != savedDesign_->inputs || shown.core != savedDesign_->core;
}

bool DesignController::MayDiscardEdits() {
    if (!HasUnsavedEdits()) return true;
    const texts::Language language = language_.TextLanguage();
    const auto answer = AskQuestion(
        &mainWindow_, FromUtf8(texts::Text(texts::TextId::Title, language)),
        FromUtf8(texts::Fill(texts::Text(texts::TextId::UnsavedChanges, language),
                             {currentFile_.toStdString()})),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Save) return SaveFile(currentFile_);
    return answer == QMessageBox::Discard;
}

bool DesignController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &mainWindow_ && event->type() == QEvent::Close && !MayDiscardEdits()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void DesignController::Open() {
    const auto text = [this](texts::TextId id) {
        return FromUtf8(texts::Text(id, language_.TextLanguage()));
    };
    const QString path = QFileDialog::getOpenFileName(
        &mainWindow_, text(texts::TextId::DesignOpen).remove(QStringLiteral("...")), currentFile_,
        text(texts::TextId::DesignFileFilter));
    if (!path.isEmpty()) OpenOther(QFile::encodeName(path));
}

void DesignController::OpenOther(const QByteArray& name) {
    // Another design takes the window's place: edits not saved are not lost unasked.
    if (MayDiscardEdits()) OpenSystemFile(name);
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

bool DesignController::ExportReportTo(const QString& path, const QPageSize& paper) {
    const worksheet::Tab tab = mainWindow_.ShownTab();
    const QByteArray pdf = ReportPdf(mainWindow_.Book()[tab], tab, mainWindow_.SizeLineText(tab),
                                     language_.TextLanguage(), mainWindow_.Materials(), paper);
    // Through the files layer: a FIFO or a device is refused, and a failed
    // write leaves an existing PDF as it was.
    const auto error = files::WriteReplacing(
        FileName(path), std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    if (error) {
        Problem(texts::DesignNotSavedText(path.toStdString(), *error, language_.TextLanguage()));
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
    SetUpReportPrinter(printer);
    QPrintDialog dialog(&printer, &mainWindow_);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintReportOn(printer);
}

bool DesignController::PrintReportOn(QPrinter& printer) {
    // Print to File is an export on the paper chosen: written through the
    // files layer, so that a failure is reported and the old file kept.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        return ExportReportTo(printer.outputFileName(), printer.pageLayout().pageSize());
    }
    const worksheet::Tab tab = mainWindow_.ShownTab();
    const bool printed =
        PaintReportPage(printer, mainWindow_.Book()[tab], tab, mainWindow_.SizeLineText(tab),
                        language_.TextLanguage(), QDate::currentDate(), mainWindow_.Materials()) &&
        printer.printerState() != QPrinter::Error;
    if (!printed) {
        Problem(texts::Fill(texts::Text(texts::TextId::ReportNotPrinted, language_.TextLanguage()),
                            {printer.printerName().toStdString()}));
    }
    return printed;
}

void DesignController::CopyResults() {
    const worksheet::Tab tab = mainWindow_.ShownTab();
    QGuiApplication::clipboard()->setText(
        FromUtf8(texts::ResultsTable(mainWindow_.Book()[tab], tab, language_.TextLanguage())));
}

}  // namespace ui

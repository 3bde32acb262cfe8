#pragma once

#include "design/design_file.h"

#include <QObject>
#include <QPageSize>
#include <QString>

#include <optional>
#include <string>

class QPrinter;

namespace ui {

class LanguageState;
class MainWindow;

// Design files in the window: open (menu, command line, drop), save, save as,
// the shown tab's report and its results on the clipboard. A file that cannot
// be used or written gets one message naming it and the problem; the window
// keeps what it had, and a failed save loses neither the window's texts nor
// the old file. With a design file in play, closing the window with edits not
// saved to it asks first, and so does saving over a file changed on disk.
class DesignController : public QObject {
    Q_OBJECT

  public:
    DesignController(const LanguageState& language, MainWindow& mainWindow);

    // Opens a design file; returns whether it was opened.
    bool OpenFile(const QString& path);
    // Opens a design file by the system's name for it, which need not be
    // valid text (from the command line or a drop).
    bool OpenSystemFile(const QByteArray& name);
    // Saves the design to a file; returns whether it was saved.
    bool SaveFile(const QString& path);
    const QString& CurrentFile() const { return currentFile_; }
    // The shown tab's report as a PDF file; returns whether it was written.
    bool ExportReportTo(const QString& path, const QPageSize& paper = QPageSize(QPageSize::A4));
    // The shown tab's report on a printer as its dialog left it (a printer, or
    // a PDF file); a failure gets a message. Returns whether it was printed.
    bool PrintReportOn(QPrinter& printer);
    // Whether the window's inputs differ from the design last opened or saved
    // (false with no design file in play).
    bool HasUnsavedEdits() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Open();
    void Save();
    void SaveAs();
    void CopyResults();
    void ExportReport();
    void PrintReport();
    void Problem(const std::string& text);
    // The design file's name and whether edits are unsaved, in the title.
    void ShowDocument();
    // Opens a file chosen in the dialog or dropped on the window, first asking
    // as closing does when the window holds edits not saved.
    void OpenOther(const QByteArray& name);
    // Asks Save / Discard / Cancel when closing or opening another design would
    // lose edits; whether to go on.
    bool MayDiscardEdits();
    // The file's bytes as we last read or wrote them.
    void Remember(const QByteArray& name, const design::Design& design, std::string bytes);
    // The system's name of a file named in text: the name it was opened by
    // when it is the current file.
    std::string SystemName(const QString& path) const;

    const LanguageState& language_;
    MainWindow& mainWindow_;
    QString currentFile_;           // as shown
    QByteArray currentSystemName_;  // as the system names it
    // The design and bytes of currentFile_ when last opened or saved.
    std::optional<design::Design> savedDesign_;
    std::string savedBytes_;
};

}  // namespace ui

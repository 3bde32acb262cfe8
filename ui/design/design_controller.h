#pragma once

#include <QObject>
#include <QString>

namespace ui {

class LanguageState;
class MainWindow;

// Design files in the window: open (menu, command line, drop), save, save as,
// and the shown tab's results to the clipboard. A file that cannot be used or
// written gets one message naming it and the problem; the window keeps what it
// had, and a failed save loses neither the window's texts nor the old file.
class DesignController : public QObject {
    Q_OBJECT

  public:
    DesignController(const LanguageState& language, MainWindow& mainWindow);

    // Opens a design file; returns whether it was opened.
    bool OpenFile(const QString& path);
    // Saves the design to a file; returns whether it was saved.
    bool SaveFile(const QString& path);
    const QString& CurrentFile() const { return currentFile_; }
    // The shown tab's report as a PDF file; returns whether it was written.
    bool ExportReportTo(const QString& path);

  private:
    void Open();
    void Save();
    void SaveAs();
    void CopyResults();
    void ExportReport();
    void PrintReport();
    void Problem(const std::string& text);

    const LanguageState& language_;
    MainWindow& mainWindow_;
    QString currentFile_;
};

}  // namespace ui

#pragma once

#include "texts/check_texts.h"

#include <QWidget>

#include <span>
#include <string>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace ui {

// The checks of the analysis, a row each: the severity's icon, then the text
// in the severity's colour; a screen reader and the tool tip say the severity
// in words. The texts' symbols are set as the sheet sets them; the quoted texts
// (a material's name from a file) stay as written and are never markup.
class CheckList : public QWidget {
    Q_OBJECT

  public:
    explicit CheckList(QWidget* parent = nullptr);

    void Show(const QString& heading, const std::vector<texts::CheckLine>& lines,
              std::span<const std::string> quoted, texts::Language language);
    // The list as text: the heading, then a line "• text" per check.
    QString PlainText() const;

  signals:
    // "Suggest…" beside a check whose remedy is another choke.
    void suggestRequested();

  private:
    QLabel* heading_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    std::vector<QWidget*> shown_;
};

}  // namespace ui

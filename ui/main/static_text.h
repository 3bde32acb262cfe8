#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

namespace ui {

// A fixed label of the tab page that only shows a text in its font and colour
// (the symbols, subscripts and units of the value rows), sized to its text.
// Its frame draws it, so the ~170 of them cost no widgets at start-up.
class StaticText {
  public:
    StaticText(QWidget* host, const QString& text, const QFont& font, const QColor& colour,
               QPoint position);

    const QString& text() const { return text_; }
    void setText(const QString& text);  // resizes to the text and repaints
    int x() const { return position_.x(); }
    int y() const { return position_.y(); }
    int width() const { return geometry().width(); }
    // Measured when first asked for: most texts are only ever painted.
    QRect geometry() const;
    const QFont& font() const { return font_; }
    const QColor& colour() const { return colour_; }
    void move(QPoint position);

    void Paint(QPainter& painter) const;

  private:
    void Repaint(const QRect& before) const;

    QWidget* host_;
    QString text_;
    QFont font_;
    QColor colour_;
    QPoint position_;
    mutable QSize size_;  // invalid until measured
};

}  // namespace ui

#pragma once

#include "analysis/choke_build.h"
#include "texts/language.h"

#include <QWidget>

#include <optional>

namespace ui {

// The choke as built, drawn: the ring seen from above to scale with each
// turn's wires in their layers inside the bore and around the rim (so that
// the fit can be seen), and beside it the losses as one bar of their parts
// (core, copper DC, ripple, eddy excess) with their figures.
class WindingView : public QWidget {
    Q_OBJECT

  public:
    explicit WindingView(QWidget* parent = nullptr);
    void Show(const std::optional<analysis::ChokeBuild>& build, texts::Language language);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<analysis::ChokeBuild> build_;
    texts::Language language_ = texts::Language::English;
};

}  // namespace ui

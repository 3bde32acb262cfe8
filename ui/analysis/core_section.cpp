#include "ui/analysis/core_section.h"

#include "texts/build_texts.h"
#include "texts/catalogue.h"
#include "texts/check_texts.h"
#include "texts/core_section_texts.h"
#include "ui/analysis/analysis_plots.h"
#include "ui/analysis/analysis_window.h"
#include "ui/analysis/catalogue_picker.h"
#include "ui/analysis/winding_view.h"
#include "ui/common/rich_symbols.h"
#include "ui/common/severity.h"
#include "ui/common/utf8.h"
#include "ui/main/input_cell.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

// The widest a material's choice is shown, in average characters.
constexpr int kLongestChoice = 48;
// The least width of a field naming a catalogue row, in average characters.
constexpr int kNameCharacters = 26;
namespace {

using texts::TextId;
using worksheet::CoreField;

QString Tr(TextId id, texts::Language language) { return FromUtf8(texts::Text(id, language)); }

// The inputs' object names, in the order of CoreField.
constexpr std::array kInputNames{"coreMaterial",
                                 "coreArea",
                                 "coreSurface",
                                 "coreRiseLimit",
                                 "coreShape",
                                 "corePart",
                                 "coreOuterDiameter",
                                 "coreInnerDiameter",
                                 "coreHeight",
                                 "coreInductanceFactor",
                                 "coreInductanceTolerance",
                                 "coreWire",
                                 "coreConductor",
                                 "coreWireOuter",
                                 "coreStrands",
                                 "coreAmbient",
                                 "coreFillLimit",
                                 "coreInductanceFactorSource"};
static_assert(kInputNames.size() == worksheet::kCoreFieldCount);

// The name fields that pick from a catalogue, and the list each picks from.
constexpr std::array kPickedFields{std::pair{CoreField::Shape, texts::CatalogueList::Shapes},
                                   std::pair{CoreField::Part, texts::CatalogueList::Parts},
                                   std::pair{CoreField::Wire, texts::CatalogueList::Wires}};

}  // namespace

CoreSection::CoreSection(const magnetics::MaterialSource& materials, QWidget* parent)
    : QGroupBox(parent), materials_(materials) {
    setObjectName(QStringLiteral("coreSection"));
    auto* inputs = new QFormLayout;
    // The fields as wide as their texts need, also while the plot is hidden.
    inputs->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    for (CoreField field : worksheet::kCoreFields) {
        if (!worksheet::IsTypedField(field)) continue;
        const auto i = static_cast<std::size_t>(field);
        labels_[i] = new QLabel(this);
        labels_[i]->setTextFormat(Qt::RichText);
        QWidget* input = nullptr;
        if (field == CoreField::Material) {
            material_ = new QComboBox(this);
            material_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            material_->setFocusPolicy(Qt::StrongFocus);
            material_->installEventFilter(this);
            connect(material_, &QComboBox::activated, this, [this](int index) {
                emit coreTextEdited(static_cast<int>(tab_), static_cast<int>(CoreField::Material),
                                    material_->itemData(index).toString());
            });
            input = material_;
        } else {
            numbers_[i] = worksheet::IsNumberField(field)
                              ? new InputCell(this, worksheet::SignOf(field))
                              : new QLineEdit(this);
            numbers_[i]->setMaxLength(static_cast<int>(worksheet::kMaxInputLength));
            connect(numbers_[i], &QLineEdit::textEdited, this, [this, field](const QString& text) {
                emit coreTextEdited(static_cast<int>(tab_), static_cast<int>(field), text);
            });
            input = numbers_[i];
        }
        input->setObjectName(QLatin1String(kInputNames[i]));
        labels_[i]->setBuddy(input);
        inputs->addRow(labels_[i], input);
    }
    for (const auto& [field, list] : kPickedFields) {
        const auto i = static_cast<std::size_t>(field);
        // Room for a catalogue id ("Round 1.00 - Grade 1", "B64290L0048X087 (N87)").
        numbers_[i]->setMinimumWidth(numbers_[i]->fontMetrics().averageCharWidth() *
                                     kNameCharacters);
        pickers_[i] = new CataloguePicker(numbers_[i], [this, which = list] {
            auto rows = texts::CatalogueRows(which, materials_.Cores(), materials_.Wires(),
                                             &materials_.Library());
            texts::SortForPicking(rows);
            // Reading the catalogue may find the user's file unusable.
            ShowCatalogueProblems(language_);
            return rows;
        });
        connect(pickers_[i], &CataloguePicker::picked, this, [this, field](const QString& id) {
            emit coreTextEdited(static_cast<int>(tab_), static_cast<int>(field), id);
        });
    }
    // What an empty field stands for.
    for (const auto& [field, value] :
         {std::pair{CoreField::RiseLimit, worksheet::kDefaultRiseLimit},
          std::pair{CoreField::Ambient, worksheet::kDefaultAmbient},
          std::pair{CoreField::FillLimit, worksheet::kDefaultFillLimit},
          std::pair{CoreField::Strands, 1.0}}) {
        numbers_[static_cast<std::size_t>(field)]->setPlaceholderText(QString::number(value));
    }

    figures_ = new QTableWidget(this);
    figures_->setObjectName(QStringLiteral("coreFigures"));
    figures_->setColumnCount(2);
    figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figures_->setSelectionMode(QAbstractItemView::NoSelection);
    figures_->setFocusPolicy(Qt::NoFocus);
    figures_->horizontalHeader()->hide();
    figures_->verticalHeader()->hide();
    figures_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figures_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figures_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The labels as wide as they need, the values in the rest, wrapped where
    // long (the tolerance's worst cases, a typed ring), the table as tall as
    // its rows.
    figures_->setWordWrap(true);
    figures_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    figures_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    connect(figures_->horizontalHeader(), &QHeaderView::sectionResized, this,
            &CoreSection::FitFiguresHeight);

    about_ = new QLabel(this);
    about_->setObjectName(QStringLiteral("coreAbout"));
    about_->setWordWrap(true);
    // Names and notes from the user's file are quoted as written (RichLines).
    about_->setTextFormat(Qt::RichText);
    about_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    catalogueProblem_ = new QLabel(this);
    catalogueProblem_->setObjectName(QStringLiteral("catalogueProblem"));
    catalogueProblem_->setWordWrap(true);
    catalogueProblem_->setTextFormat(Qt::PlainText);
    catalogueProblem_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    {
        QPalette ink = catalogueProblem_->palette();
        ink.setColor(QPalette::WindowText, SeverityInk(analysis::Severity::Warning));
        catalogueProblem_->setPalette(ink);
    }
    catalogueProblem_->hide();

    rollOff_ = new PlotWidget(this);
    rollOff_->setObjectName(QStringLiteral("rollOffPlot"));

    // The inputs at their own width, then the figures, the roll-off and the
    // wound ring across the section.
    suggest_ = new QPushButton(this);
    suggest_->setObjectName(QStringLiteral("suggestButton"));
    connect(suggest_, &QPushButton::clicked, this, &CoreSection::suggestRequested);
    auto* top = new QHBoxLayout;
    top->addLayout(inputs);
    top->addWidget(suggest_, 0, Qt::AlignTop);
    top->addStretch(1);
    winding_ = new WindingView(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(catalogueProblem_);
    layout->addLayout(top);
    layout->addWidget(figures_);
    layout->addWidget(rollOff_);
    layout->addWidget(winding_);
    layout->addWidget(about_);
}

void CoreSection::FillMaterials(const std::string& chosen, texts::Language language) {
    const magnetics::MaterialLibrary& library = materials_.Library();
    const bool known = chosen.empty() || library.Find(chosen);
    const std::string unknown = known ? std::string() : chosen;
    if (listLanguage_ != language || listUnknown_ != unknown) {
        const QSignalBlocker quiet(material_);
        material_->clear();
        material_->addItem(Tr(TextId::CoreNoMaterial, language), QString());
        for (const magnetics::Material& m : library.materials) {
            // A long name from the user's file is elided: the list keeps its
            // width, and the tool tip gives the whole name.
            const QFontMetrics metrics(material_->font());
            material_->addItem(
                metrics.elidedText(FromUtf8(texts::MaterialChoiceText(m, language)),
                                   Qt::ElideMiddle, metrics.averageCharWidth() * kLongestChoice),
                FromUtf8(m.id));
            // Where a material is chosen, its line, source and note at hand.
            // Escaped: a name or note from the user's file is shown as spelt, not as markup.
            QStringList lines;
            for (const std::string& line : texts::MaterialLines(m, language)) {
                lines << FromUtf8(line).toHtmlEscaped();
            }
            material_->setItemData(
                material_->count() - 1,
                QStringLiteral("<qt>%1</qt>").arg(lines.join(QStringLiteral("<br>"))),
                Qt::ToolTipRole);
        }
        if (!unknown.empty()) {
            const QFontMetrics metrics(material_->font());
            material_->addItem(
                metrics.elidedText(
                    FromUtf8(
                        texts::Fill(texts::Text(TextId::CoreUnknownMaterial, language), {unknown})),
                    Qt::ElideMiddle, metrics.averageCharWidth() * kLongestChoice),
                FromUtf8(unknown));
        }
        listLanguage_ = language;
        listUnknown_ = unknown;
    }
    const int index = material_->findData(FromUtf8(chosen));
    if (index != material_->currentIndex()) {
        const QSignalBlocker quiet(material_);
        material_->setCurrentIndex(index);
    }
}

bool CoreSection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == material_ && event->type() == QEvent::Wheel && !material_->hasFocus()) {
        // To the scroll area around the section, through the list's parents.
        QCoreApplication::sendEvent(this, event);
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

void CoreSection::FitFiguresHeight() {
    figures_->resizeRowsToContents();
    // A row with rich text: as tall as its texts wrapped to their columns
    // (the view would take the labels' unwrapped, narrow size hints).
    int line = figures_->fontMetrics().lineSpacing() + 4;  // a plain row's, where there is one
    for (int r = 0; r < figures_->rowCount(); ++r) {
        if (!figures_->cellWidget(r, 0) && !figures_->cellWidget(r, 1)) {
            line = figures_->rowHeight(r);
            break;
        }
    }
    for (int r = 0; r < figures_->rowCount(); ++r) {
        int height = 0;
        for (int column = 0; column < 2; ++column) {
            if (auto* rich = qobject_cast<QLabel*>(figures_->cellWidget(r, column))) {
                height = std::max(
                    {height, line, rich->heightForWidth(figures_->columnWidth(column)) + 2});
            }
        }
        if (height > 0) figures_->setRowHeight(r, height);
    }
    int height = 2 * figures_->frameWidth();
    for (int r = 0; r < figures_->rowCount(); ++r) height += figures_->rowHeight(r);
    figures_->setFixedHeight(height);
}

void CoreSection::ShowCatalogueProblems(texts::Language language) {
    QStringList problems;
    const auto name = [&](const auto* library) {
        if (!library) return;
        const std::string text =
            texts::CatalogueFileProblemText(library->userFile, library->userFileProblem, language);
        if (!text.empty()) problems << FromUtf8(text);
    };
    name(materials_.CoreFilesRead());
    name(materials_.WireFilesRead());
    catalogueProblem_->setText(problems.join(u'\n'));
    catalogueProblem_->setVisible(!problems.isEmpty());
}

void CoreSection::Show(const worksheet::Sheet& sheet, const analysis::Result& result,
                       worksheet::Tab tab, texts::Language language) {
    tab_ = tab;
    language_ = language;
    setTitle(Tr(TextId::CoreHeading, language));
    suggest_->setText(Tr(TextId::SuggestOpen, language));
    for (CoreField field : worksheet::kCoreFields) {
        if (!worksheet::IsTypedField(field)) continue;
        const auto i = static_cast<std::size_t>(field);
        // The label's symbols with their subscripts (A_e as A with a lower e);
        // an A_L a suggestion typed is named an estimate.
        const bool estimate =
            field == CoreField::InductanceFactor &&
            sheet.Core(CoreField::InductanceFactorSource) == worksheet::kCoatedEstimate;
        const std::string_view label = texts::Text(
            estimate ? TextId::CoreInductanceFactorEstimate : texts::CoreFieldLabel(field),
            language);
        labels_[i]->setText(RichSymbols(label) + u':');
        labels_[i]->setAccessibleName(PlainSymbols(label));
        const QString tip = Tr(texts::CoreFieldToolTip(field), language);
        labels_[i]->setToolTip(tip);
        // The field itself (the material list, or the text box) explains itself too.
        QWidget* input = numbers_[i] ? static_cast<QWidget*>(numbers_[i]) : material_;
        input->setToolTip(tip);
        input->setAccessibleDescription(tip);
        if (!numbers_[i]) continue;
        if (pickers_[i]) pickers_[i]->SetOpenText(Tr(TextId::CatalogueListOpen, language));
        // Only a text that differs is set, so that typing keeps its cursor.
        const QString text = FromUtf8(sheet.Core(field));
        if (numbers_[i]->text() != text) {
            const QSignalBlocker quiet(numbers_[i]);
            numbers_[i]->setText(text);
        }
    }
    FillMaterials(sheet.Core(CoreField::Material), language);

    const bool chosen = result.core.has_value();
    std::vector<texts::CoreLine> lines;
    if (chosen)
        lines = texts::CoreFigureLines(*result.core, result.checks, language,
                                       texts::ShowsBuildLosses(result));
    if (result.build) {
        const auto built = texts::BuildLines(*result.build, language);
        lines.insert(lines.end(), built.begin(), built.end());
    }
    figures_->setVisible(!lines.empty());
    figures_->setRowCount(static_cast<int>(lines.size()));
    const std::vector<std::string> quoted = texts::QuotedTexts(result);
    for (std::size_t r = 0; r < lines.size(); ++r) {
        auto* label = new QTableWidgetItem(FromUtf8(lines[r].label));
        auto* value = new QTableWidgetItem(FromUtf8(lines[r].value));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A figure a warning or an error judges: its icon, colour and, for a
        // screen reader and the tool tip, its severity in words.
        if (const auto mark = lines[r].mark) {
            label->setIcon(SeverityIcon(*mark, style()));
            const QString word = FromUtf8(texts::SeverityWord(*mark, language));
            for (QTableWidgetItem* item : {label, value}) {
                item->setForeground(SeverityInk(*mark));
                item->setToolTip(word);
                item->setData(Qt::AccessibleDescriptionRole, word);
            }
        }
        figures_->setItem(static_cast<int>(r), 0, label);
        figures_->setItem(static_cast<int>(r), 1, value);
        // A label or value with subscripts (B_sat, A_L − 8 %) is set as rich
        // text over its item, which keeps the plain text for screen readers.
        const auto richOver = [&](int column, QTableWidgetItem* item, const std::string& text,
                                  Qt::Alignment alignment) {
            if (texts::SubscriptRuns(text, quoted).size() <= 1) {
                figures_->removeCellWidget(static_cast<int>(r), column);
                return;
            }
            auto* rich = new QLabel(RichSymbols(text, quoted));
            rich->setTextFormat(Qt::RichText);
            rich->setWordWrap(column == 1);
            rich->setAlignment(alignment);
            rich->setContentsMargins(3, 0, 3, 0);
            rich->setPalette(figures_->palette());
            rich->setAutoFillBackground(true);
            if (lines[r].mark) {
                QPalette ink = rich->palette();
                ink.setColor(QPalette::WindowText, SeverityInk(*lines[r].mark));
                rich->setPalette(ink);
            }
            item->setText(PlainSymbols(text));
            figures_->setCellWidget(static_cast<int>(r), column, rich);
        };
        richOver(0, label, lines[r].label, Qt::AlignLeft | Qt::AlignVCenter);
        richOver(1, value, lines[r].value, Qt::AlignRight | Qt::AlignVCenter);
    }
    FitFiguresHeight();
    // Once the layout has given the columns their widths, the wrapped rows
    // are measured again.
    QTimer::singleShot(0, this, &CoreSection::FitFiguresHeight);

    std::vector<std::string> about;
    // What keeps the choke as built (or a part of it) from being figured.
    if (std::string problem = texts::BuildProblemText(result, language); !problem.empty()) {
        about.push_back(std::move(problem));
    }
    if (chosen) {
        const std::vector<std::string> core =
            texts::CoreAboutLines(*result.core, language, texts::ShowsBuildLosses(result));
        about.insert(about.end(), core.begin(), core.end());
        about.emplace_back(texts::Text(TextId::CoreFitsNote, language));
        about.emplace_back(texts::Text(texts::CoreNotesOf(result), language));
    }
    if (result.build) about.emplace_back(texts::Text(TextId::BuildNotes, language));
    about_->setText(RichLines(about, texts::QuotedTexts(result)));
    about_->setVisible(!about.empty());
    ShowCatalogueProblems(language);
    winding_->Show(result.build, language);
    rollOff_->setVisible(chosen);
    if (chosen) rollOff_->SetPlot(RollOffPlot(result, language));
}

}  // namespace ui

#pragma once

#include <QString>

#include <span>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QRectF;

namespace ui {

// A catalogue text with its symbols set as the sheet sets them: subscripts
// (texts::SubscriptRuns) lower and smaller, the quantity's letter before a
// subscript in an italic serif (l_e never reads as I_e). `verbatim` names the
// texts a user typed or a file brought that the text may quote (a material's
// name): a "_" inside them stays as written, and no text becomes markup.

// As rich text for a label or a text document, everything escaped.
QString RichSymbols(std::string_view text, std::span<const std::string> verbatim = {});

// Lines of such texts as one rich text, a line each.
QString RichLines(const std::vector<std::string>& lines,
                  std::span<const std::string> verbatim = {});

// As a screen reader reads it: the subscripts after a space.
QString PlainSymbols(std::string_view text);

// Drawn on one line in the painter's font, aligned left in `box` and centred
// vertically; gives the width drawn.
double DrawSymbols(QPainter& painter, const QRectF& box, std::string_view text,
                   std::span<const std::string> verbatim = {});
// The width DrawSymbols takes in the painter's font.
double SymbolsWidth(const QPainter& painter, std::string_view text);

// Rich text wrapped to the width of `box`, from its top left, in the
// painter's font; gives the height used.
double DrawRichWrapped(QPainter& painter, const QRectF& box, const QString& richText);

}  // namespace ui

#include "ui/PlainTextPrint.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <vector>

namespace zentaric::ui {

bool printPlainText(const QTextDocument& source, const QFont& font, QPrinter& printer)
{
    std::unique_ptr<QTextDocument> doc(source.clone());
    doc->setDefaultFont(font);
    // The document is laid out on the body of the page, in the printer's own units, and each page
    // is drawn inside the margins: the layout moves a line that would cross a page's end to the next.
    printer.setFullPage(true);
    doc->documentLayout()->setPaintDevice(&printer);
    const qreal margin = 20.0 / 25.4 * printer.logicalDpiY();
    const QSizeF body(printer.width() - 2 * margin, printer.height() - 2 * margin);
    doc->setDocumentMargin(0);
    doc->setPageSize(body);

    // Each line is drawn on the page that holds it, and only there: a page never carries clipped
    // remains of its neighbour's lines.
    struct PlacedLine {
        QTextLine line;
        QPointF origin; // of the line's block, on the whole document
        int page;
    };
    std::vector<PlacedLine> lines;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QPointF origin = doc->documentLayout()->blockBoundingRect(block).topLeft();
        const QTextLayout* text = block.layout();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            // A line moved to the next page starts right at its top: allow for rounding there.
            const qreal top = origin.y() + line.y() + 1;
            lines.push_back({line, origin, static_cast<int>(std::floor(top / body.height()))});
        }
    }

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setPen(Qt::black);
    int page = 0;
    for (const PlacedLine& placed : lines) {
        for (; page < placed.page; ++page)
            printer.newPage();
        placed.line.draw(&painter, placed.origin + QPointF(margin, margin - page * body.height()));
    }
    return painter.end();
}

} // namespace zentaric::ui

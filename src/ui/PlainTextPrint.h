#pragma once

// Printing a code pane's text: the document laid out on the printer's own pages, so that a page
// breaks between lines and no page number is added.

class QFont;
class QPrinter;
class QTextDocument;

namespace zentaric::ui {

// Plain text with margins of 20 mm in the given font; lines too long for the page wrap. No
// highlighting, no page or line numbers. False when the job cannot start.
bool printPlainText(const QTextDocument& source, const QFont& font, QPrinter& printer);

} // namespace zentaric::ui

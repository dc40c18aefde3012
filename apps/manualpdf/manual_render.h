// The user manual as a PDF: its Markdown laid out by the toolkit's rich text on numbered A4 pages,
// the document's title and creator set.
//
// Threads: the GUI thread (the text layout needs the GUI application).
#pragma once

#include <QString>

namespace manualpdf {

// Renders the Markdown file into the PDF file; an empty text on success, else what went wrong
// (the PDF is then left as it was).
QString renderManual(const QString& markdownPath, const QString& pdfPath);

}  // namespace manualpdf

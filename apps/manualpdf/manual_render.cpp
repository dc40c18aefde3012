/*
 * Parses a Markdown file into a rich-text document and prints it through a PDF writer into a save
 * file that replaces the target only when committed. Each step that can fail returns a message
 * starting with the path concerned, so an empty string is returned only after the commit.
 */
#include "manual_render.h"

#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace manualpdf {

namespace {

// A 10-point body font is 10/72 inch, so about 42 dots high at this resolution.
constexpr int kResolution = 300;  // dots per inch of the page
constexpr int kBodyPointSize = 10;

}  // namespace

QString renderManual(const QString& markdownPath, const QString& pdfPath) {
  QFile source(markdownPath);
  if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
    return QStringLiteral("%1: %2").arg(markdownPath, source.errorString());
  const QString markdown = QString::fromUtf8(source.readAll());
  // A file of nothing but white space counts as empty too; returning before the output is opened
  // leaves an existing PDF alone.
  if (markdown.trimmed().isEmpty())
    return QStringLiteral("%1: the manual is empty").arg(markdownPath);

  QTextDocument document;
  QFont body(QStringLiteral("DejaVu Sans"));
  body.setPointSize(kBodyPointSize);
  document.setDefaultFont(body);
  document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
  document.setDocumentMargin(0);

  QSaveFile out(pdfPath);
  if (!out.open(QIODevice::WriteOnly))
    return QStringLiteral("%1: %2").arg(pdfPath, out.errorString());
  {
    // The inner scope destroys the writer, which finishes the PDF, before commit() closes the file
    // beneath it.
    QPdfWriter writer(&out);
    writer.setResolution(kResolution);
    // The toolkit's pagination keeps 2 cm margins of its own.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("deskedit: the editor of the Sorvik console"));
    writer.setCreator(QStringLiteral("deskedit"));
    // The toolkit's pagination: pages of the writer's size, each numbered.
    document.print(&writer);
  }
  // A write that failed during printing also surfaces here, as commit() then returns false.
  if (!out.commit()) return QStringLiteral("%1: %2").arg(pdfPath, out.errorString());
  return {};
}

}  // namespace manualpdf

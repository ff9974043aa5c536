/*
 * Builds a critical message box whose text is cut to a fixed number of lines when it is longer.
 */
#include "gui/framework/error_box.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Lines a message box shows before the rest goes under its details.
constexpr qsizetype kMaxShownLines = 12;

}  // namespace

std::unique_ptr<QMessageBox> CreateErrorBox(const QString& caption, const QString& text, QWidget* pOwner)
{
    auto pBox = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, text, QMessageBox::Ok, pOwner);
    const QStringList lines = text.split(u'\n');
    if (lines.size() > kMaxShownLines) {
        // Exactly 12 lines still show whole; 15 show the first 12 and a count of 3. The details
        // take the full text, not just the remainder.
        pBox->setText(lines.first(kMaxShownLines).join(u'\n')
                      + QCoreApplication::translate("ErrorBox", "\n... and %1 more lines under Show Details.")
                            .arg(QString::number(lines.size() - kMaxShownLines)));
        pBox->setDetailedText(text);
    }
    return pBox;
}

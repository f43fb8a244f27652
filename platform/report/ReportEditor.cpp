/*
 * Shows a report template's text in a dialog and puts the edited text back into the same report.
 * The text is copied into the editor once, when the dialog is built, and the report stays
 * unchanged until a save succeeds. Saving runs in a fixed order: parse, choose a file if there is
 * none, write, reload.
 */
#include "platform/report/ReportEditor.h"

#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/report/Report.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace talvo::report {

// The report is held by reference, so it must outlive the dialog.
ReportEditor::ReportEditor(Report& report, QWidget* parent) : QDialog(parent), m_report(report)
{
    setObjectName(QStringLiteral("ReportEditor"));
    setWindowTitle(QStringLiteral("Rapor Düzenle"));
    resize(900, 650);
    auto* lay = new QVBoxLayout(this);
    m_file = new QLabel(QDir::toNativeSeparators(report.fileName()), this);
    m_file->setObjectName(QStringLiteral("LblDosya"));
    lay->addWidget(m_file);
    m_edit = new QPlainTextEdit(this);
    m_edit->setObjectName(QStringLiteral("EdtSablon"));
    m_edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_edit->setPlainText(report.templateText());
    lay->addWidget(m_edit, 1);
    auto* buttons = new QHBoxLayout;
    auto* kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    kaydet->setObjectName(QStringLiteral("BtnKaydet"));
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("BtnKapat"));
    buttons->addStretch();
    buttons->addWidget(kaydet);
    buttons->addWidget(kapat);
    lay->addLayout(buttons);
    // save() catches only the parse error; an error thrown by the reload leaves it, hence the
    // guarded connection.
    connectGuarded(kaydet, &QPushButton::clicked, this, [this] { save(); });
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
}

bool ReportEditor::save()
{
    const QString text = m_edit->toPlainText();
    QString file = m_report.fileName();
    try {
        // The parsed result is dropped: this call only checks, before any file is asked for or
        // touched.
        parseTemplate(text, file.isEmpty() ? QStringLiteral("(metin)") : QDir::toNativeSeparators(file));
    } catch (const ReportError& e) {
        Dialogs::showMessage(e.message());
        return false;
    }
    if (file.isEmpty()) {
        file = QFileDialog::getSaveFileName(this, QStringLiteral("Rapor Kaydet"), {}, QStringLiteral("Rapor (*.trp)"));
        if (file.isEmpty())
            return false;
    }
    QDir().mkpath(QFileInfo(file).path());
    // QSaveFile writes to a temporary file and replaces the target on commit(), so a failed write
    // keeps the old template.
    QSaveFile f(file);
    const QByteArray bytes = text.toUtf8();
    // Compares UTF-8 bytes, not characters: "ş" is one character but two bytes.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        Dialogs::showMessage(QStringLiteral("Rapor şablonu yazılamadı: %1 (%2)").arg(QDir::toNativeSeparators(file), f.errorString()));
        return false;
    }
    // Unlike load(), this keeps the data the screen has set.
    m_report.reloadTemplate(file);
    m_file->setText(QDir::toNativeSeparators(file));
    return true;
}

} // namespace talvo::report

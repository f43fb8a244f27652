/*
 * Builds the terminal's style sheet from a user's skin plus the fixed field style, and installs
 * the hook that puts it on each shared form as it is shown. The theme name comes from the user's
 * INI file at that moment, so a changed theme reaches the next form without a restart.
 */
#include "store_terminal/Tema.h"

#include "core/GirisBellegi.h"
#include "platform/IniFile.h"
#include "shell/BaseForm.h"
#include "shell/Skins.h"
#include "store_terminal/Dm.h"

#include <QWidget>

namespace kaspo {

QString uygulamaStili()
{
    // money green under black bold text where the cursor is; red text where nothing may be typed
    return QStringLiteral(
        " QLineEdit, QComboBox, QAbstractSpinBox, QDateEdit, QPlainTextEdit, QTextEdit, QLabel, QCheckBox"
        " { font-weight: bold; }"
        " QLineEdit:focus, QComboBox:focus, QAbstractSpinBox:focus, QPlainTextEdit:focus, QTextEdit:focus"
        " { background-color: #c0dcc0; color: black; font-weight: bold; }"
        " QLineEdit:disabled, QComboBox:disabled, QAbstractSpinBox:disabled, QPlainTextEdit:disabled,"
        " QTextEdit:disabled, QLabel:disabled, QCheckBox:disabled { color: red; }");
}

void temaUygula(QWidget* w, const QString& tema)
{
    if (!w)
        return;
    w->setProperty("Tema", tema);
    // The application style comes second because, between rules of equal weight, a Qt style sheet
    // lets the later one win.
    w->setStyleSheet(talvo::skinStyleSheet(tema) + uygulamaStili());
}

QString kullaniciTemasi(const QString& kullanici)
{
    const QString dosya = kullanici.isEmpty() ? talvo::GirisBellegi::formsIni() : talvo::GirisBellegi::userIni(kullanici);
    return talvo::IniFile(dosya).readString(QStringLiteral("AnaMenu"), QStringLiteral("Tema"));
}

void formDavranisiniKur()
{
    talvo::FormDavranisi d;
    d.gosterildi = [](QDialog* form) {
        // A form may be shown before Dm exists; the empty name then leads to the common Forms.ini.
        QString tema = kullaniciTemasi(Dm ? Dm->glbKullaniciAdi : QString());
        if (Dm)
            Dm->cbTema = tema;
        temaUygula(form, tema);
    };
    // nothing to keep when a form closes
    d.kapandi = [](QDialog*) {};
    talvo::setFormDavranisi(std::move(d));
}

} // namespace kaspo

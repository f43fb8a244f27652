/*
 * Runs a report screen without showing it: gizliRaporCalistir creates the form, lets a preset fill
 * its fields by object name, clicks BtnYazdir and deletes the form. belgeTarihcesi uses it to
 * print the history of one cheque or note once the user's right is confirmed. The field helpers
 * skip a name the form does not have, so one preset can serve both screens.
 */
#include "shell/GizliRapor.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "shell/BaseForm.h"
#include "shell/MenuEntries.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>

namespace talvo {

void isaretle(QWidget* form, const char* name, bool checked)
{
    if (auto* c = form->findChild<QAbstractButton*>(QLatin1String(name)))
        c->setChecked(checked);
}

void metinYaz(QWidget* form, const char* name, const QString& text)
{
    if (auto* e = form->findChild<QLineEdit*>(QLatin1String(name)))
        e->setText(text);
    else if (auto* c = form->findChild<QComboBox*>(QLatin1String(name)))
        c->setCurrentText(text);
}

void secimYap(QWidget* form, const char* name, int index)
{
    if (auto* c = form->findChild<QComboBox*>(QLatin1String(name)))
        c->setCurrentIndex(index);
}

void gizliRaporCalistir(const QString& className, const QString& caption, const std::function<void(QWidget*)>& preset)
{
    if (!Screens::has(className)) {
        Dialogs::showMessage(Screens::notAvailableText(caption));
        return;
    }
    QPointer<QWidget> form = Screens::create(className, nullptr);
    if (!form)
        return;
    // Runs on every way out, exceptions included. The registry entry is cleared first, so that it
    // does not point to a deleted form.
    const auto free = qScopeGuard([&form, className] {
        if (Screens::instance(className) == form)
            Screens::setInstance(className, nullptr);
        delete form.data();
    });
    if (preset)
        preset(form);
    if (auto* print = form->findChild<QAbstractButton*>(QStringLiteral("BtnYazdir")))
        print->click();
}

void belgeTarihcesi(TarihceTuru tur, const QString& belgeNo)
{
    if (!Dm)
        return;
    const bool cek = tur == TarihceTuru::Cek;
    const int right = cek ? 174220 : 174320;
    const QString cls = cek ? QStringLiteral("TFCekTarihce") : QStringLiteral("TFSenetTarihce");
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, right)) {
        Dialogs::showMessage(kYetkinizYoktur);
        return;
    }
    // A history screen the user already has open is brought to the front with its own filters, and
    // belgeNo is not applied.
    if (QWidget* open = Screens::instance(cls)) {
        open->raise();
        open->activateWindow();
        return;
    }
    gizliRaporCalistir(cls, cek ? QStringLiteral("Çek Tarihçe") : QStringLiteral("Senet Tarihçe"), [&](QWidget* f) {
        isaretle(f, "cb_BelgeNo", true);
        metinYaz(f, "EdtBelgeNo", belgeNo);
        // The document number alone should select the record, so the other filters are switched
        // off.
        const char* const off[] = {"cb_CekNo", "cb_CekHesapNo", "cb_Kesideci", "cb_Tarih", "cb_AlindigiCari", "cb_SenetNo"};
        for (const char* name : off)
            isaretle(f, name, false);
        setFormTag(f, right);
    });
}

} // namespace talvo

/*
 * Builds and fills the shared parts of the money document forms: edits, lists, lookup buttons,
 * balance labels, amount columns and the print menu, with helpers for a typed number, a sale's
 * preset and the save. Object names tie the parts together: bakiyeEtiketleriYap makes its labels
 * hidden, and etiketiGoster later finds widgets by name and shows them. Nothing is kept here
 * between calls; the state lives in the widgets.
 */
#include "finance/BelgeAlanlari.h"

#include "core/Dm.h"
#include "finance/KasaBelgesi.h"
#include "finance/KasaBelgesiArayuz.h"
#include "finance/ParaCevrim.h"
#include "shell/BaseHareket.h"
#include "shell/FormAraclari.h"

#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"

#include <QAction>
#include <QComboBox>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace talvo {

QLineEdit* belgeEdit(QWidget* parent, const char* name, int tag)
{
    return adliEdit(parent, name, tag);
}

QComboBox* belgeListe(QWidget* parent, const char* name, const QStringList& items)
{
    return adliSecim(parent, name, items);
}

void aramaDugmesi(QLineEdit* e, std::function<void()> tikla)
{
    // The button's name is built from the edit's, so the edit needs its object name before this
    // call.
    QAction* a = addLookupButton(e, e->objectName() + QStringLiteral("Button"));
    connectGuarded(a, &QAction::triggered, e, std::move(tikla));
}

IslemKurlari gununKurlari(const QDate& tarih)
{
    // Each currency has its own catch: a declined USD rate gives 0 and EUR and GBP are still
    // looked up. Exceptions other than Abort go on to the caller.
    const auto kur = [&](const char* pb) {
        try {
            return Dm->KurBul(tarih, QLatin1String(pb));
        } catch (const Abort&) {
            return 0.0;
        }
    };
    IslemKurlari k;
    k.usd = kur("USD");
    k.eur = kur("EUR");
    k.gbp = kur("GBP");
    return k;
}

QList<QLabel*> bakiyeEtiketleriYap(QWidget* parent, const char* gbp)
{
    const char* const adlar[][2] = {{"lbCariBakiye", "EdCariBakiye"}, {"lbTL", "EdTL"}, {"lbUSD", "EdUSD"},
                                    {"lbEUR", "EdEUR"}, {gbp, "EdGBP"}};
    QList<QLabel*> out;
    for (const auto& ad : adlar) {
        // mid(2) drops the "lb", so the caption of "lbUSD" reads "USD".
        auto* l = new QLabel(QString::fromLatin1(ad[0]).mid(2), parent);
        l->setObjectName(QLatin1String(ad[0]));
        auto* v = new QLabel(parent);
        v->setObjectName(QLatin1String(ad[1]));
        setTag(v, 2);
        l->hide();
        v->hide();
        // Caption and value alternate, five pairs in the order of `adlar`.
        out << l << v;
    }
    return out;
}

std::optional<qint64> yazilanBelgeNo(const QString& metin)
{
    const QString m = metin.trimmed();
    if (m.isEmpty())
        return std::nullopt;
    bool ok = false;
    // A sign is accepted, so "-5" gives -5; a number beyond 64 bits fails just like a text with
    // letters.
    const qint64 no = m.toLongLong(&ok);
    if (!ok) {
        Dialogs::showMessage(QStringLiteral("'%1' geçerli bir belge numarası değil.").arg(m));
        return std::nullopt;
    }
    return no;
}

GridColumn* tutarSutunu(GridColumn* c)
{
    c->setDisplayFormat(QStringLiteral("###,##0.00"));
    c->setFooterSum(true);
    return c;
}

QMenu* makbuzMenusu(QWidget* form, QToolButton* buton, const QString& matbuMetni, std::function<void()> yazdir,
                    std::function<void()> matbu, std::function<void()> serbest)
{
    auto* menu = new QMenu(form);
    menu->setObjectName(QStringLiteral("pmYazdir"));
    QAction* m = menu->addAction(matbuMetni);
    m->setObjectName(QStringLiteral("Matbu1"));
    QAction* s = menu->addAction(QStringLiteral("Serbest"));
    s->setObjectName(QStringLiteral("Serbest1"));
    buton->setMenu(menu);
    // In this mode only the arrow opens the menu; a click on the rest of the button emits clicked
    // and so reaches `yazdir`.
    buton->setPopupMode(QToolButton::MenuButtonPopup);
    connectGuarded(buton, &QToolButton::clicked, form, std::move(yazdir));
    connectGuarded(m, &QAction::triggered, form, std::move(matbu));
    connectGuarded(s, &QAction::triggered, form, std::move(serbest));
    return menu;
}

void satisaBagla(QComboBox* tip, QLineEdit* satisNo, const KasaOnAyar& a, bool satisaDair)
{
    const bool satis = satisaDair && a.DurumTip.compare(QStringLiteral("Satis"), Qt::CaseInsensitive) == 0;
    tip->setCurrentIndex(satis ? 1 : 0);
    satisNo->setText(satis ? a.SatisHesapNo : QStringLiteral("0"));
    // Read back from the list instead of from `satis`, so the number shows only if the list took
    // its second entry.
    satisNo->setVisible(tip->currentIndex() == 1);
}

// Exceptions from `kaydet` end here, so the caller learns of a failure only from the result.
bool kasaKaydi(TFBaseHareket& form, const std::function<void()>& kaydet)
{
    try {
        kaydet();
        return true;
    } catch (const KasaRed& r) {
        if (r.donusumHatasi())
            kayitHatasi({});
        else
            Dialogs::showMessage(r.message());
        form.odakla(r.alan());
    } catch (...) {
        // Called inside the handler, while the caught exception is still the current one.
        kayitHatasi({});
    }
    return false;
}

void etiketiGoster(QWidget* w, const char* etiket, const char* deger, const QString& metin)
{
    if (auto* l = w->findChild<QWidget*>(QLatin1String(etiket)))
        l->setVisible(true);
    // A label of that name comes first, an edit only when there is none. A name the form lacks is
    // passed over without an error.
    if (auto* v = w->findChild<QLabel*>(QLatin1String(deger))) {
        v->setText(metin);
        v->setVisible(true);
    } else if (auto* e = w->findChild<QLineEdit*>(QLatin1String(deger))) {
        e->setText(metin);
        e->setVisible(true);
    }
}

} // namespace talvo

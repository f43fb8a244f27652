#include "finance/BelgeAlanlari.h"

#include "core/Dm.h"
#include "finance/ParaCevrim.h"
#include "shell/BaseForm.h"
#include "shell/FormAraclari.h"

#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"

#include <QAction>
#include <QComboBox>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>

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
    QAction* a = addLookupButton(e, e->objectName() + QStringLiteral("Button"));
    connectGuarded(a, &QAction::triggered, e, std::move(tikla));
}

IslemKurlari gununKurlari(const QDate& tarih)
{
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
        auto* l = new QLabel(QString::fromLatin1(ad[0]).mid(2), parent);
        l->setObjectName(QLatin1String(ad[0]));
        auto* v = new QLabel(parent);
        v->setObjectName(QLatin1String(ad[1]));
        setTag(v, 2);
        l->hide();
        v->hide();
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
    const qint64 no = m.toLongLong(&ok);
    if (!ok) {
        Dialogs::showMessage(QStringLiteral("'%1' geçerli bir belge numarası değil.").arg(m));
        return std::nullopt;
    }
    return no;
}

void etiketiGoster(QWidget* w, const char* etiket, const char* deger, const QString& metin)
{
    if (auto* l = w->findChild<QWidget*>(QLatin1String(etiket)))
        l->setVisible(true);
    if (auto* v = w->findChild<QLabel*>(QLatin1String(deger))) {
        v->setText(metin);
        v->setVisible(true);
    } else if (auto* e = w->findChild<QLineEdit*>(QLatin1String(deger))) {
        e->setText(metin);
        e->setVisible(true);
    }
}

} // namespace talvo

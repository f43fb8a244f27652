#include "sales/SatilabilirKartArama.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "sales/SatisSatirService.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QWidget>

namespace talvo {

QString satilabilirKartAra(TDm& dm, const QString& formAdi, KodSutunu sutun, const KartAramaAyari& ayar)
{
    SatisSatirService sv(dm);
    // the kinds in brackets so that they combine with the other conditions as one term
    const QString cins = QLatin1Char('(') + sv.satilabilirKosul() + QLatin1Char(')');
    const QString aktif = ayar.sadeceAktif ? QStringLiteral("aktif=1 and ") : QString();
    QString kontrol, sql, alan, genislik;
    switch (sutun) {
    case KodSutunu::Model:
        kontrol = QStringLiteral("dbgTVModelKod");
        sql = QStringLiteral("Select modelkod as ModelKod, unvan as Unvan From sss_kr_modelkart Where %1%2").arg(aktif, cins);
        alan = QStringLiteral("ModelKod");
        genislik = QStringLiteral("50,100");
        break;
    case KodSutunu::Stok:
        kontrol = QStringLiteral("dbgTVStokKod");
        sql = QStringLiteral("Select stokkod as StokKod, unvan as Unvan, barkod as Barkod From sss_kr_stokkart Where %1%2")
                  .arg(aktif, cins);
        if (!ayar.modelKod.isEmpty())
            sql += QStringLiteral(" and modelkod=%1").arg(sqlQuote(ayar.modelKod));
        alan = QStringLiteral("Barkod");
        genislik = QStringLiteral("50,100,20");
        break;
    case KodSutunu::Barkod:
        kontrol = QStringLiteral("dbgTVBarkodNo");
        sql = QStringLiteral("Select barkod as Barkod, stokkod as StokKod, unvan as Unvan From sss_kr_stokkart Where %1")
                  .arg(cins);
        alan = QStringLiteral("Barkod");
        genislik = QStringLiteral("20,50,100");
        break;
    }
    const QString ad = formAdi + QLatin1Char('.') + kontrol;
    dm.Oku_gitemindex(ad);
    dm.ArabulDev(sql, alan, genislik, QString());
    dm.Yaz_gitemindex(ad);
    if (!dm.AraOk)
        return {};
    const QString secilen = dm.gvListeleReturn1.trimmed();
    return sutun == KodSutunu::Model ? sv.modelinIlkKarti(secilen).value(0) : secilen;
}

KodDugmeleri kodDugmeleriYap(QWidget* parent)
{
    KodDugmeleri d;
    d.satir = new QWidget(parent);
    auto* h = new QHBoxLayout(d.satir);
    h->setContentsMargins(0, 0, 0, 0);
    const auto buton = [&](const char* ad, const QString& yazi) {
        auto* b = new QToolButton(d.satir);
        b->setObjectName(QLatin1String(ad));
        b->setText(yazi);
        h->addWidget(b);
        return b;
    };
    d.model = buton("dbgTVModelKodButton", QStringLiteral("Model..."));
    d.stok = buton("dbgTVStokKodButton", QStringLiteral("Stok..."));
    d.barkod = buton("dbgTVBarkodNoButton", QStringLiteral("Barkod..."));
    h->addStretch();
    return d;
}

} // namespace talvo

/*
 * Expands the receipt's lines into one record per label and hands them to the shared label
 * printing. etiketYazdir passes on a callback that runs etiketKayitlari, which lays out the record
 * table, asks etiketAdedi how many copies a line needs and fills them from the line and its stock
 * card. The progress callback can also cancel, and a cancel leaves the records gathered so far in
 * the table.
 */
#include "stock/movements/MalGirisEtiket.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "products/EtiketOnizleme.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"

#include <cfenv>
#include <cmath>

namespace talvo::malgiris {

int etiketAdedi(double miktar)
{
    // Written as a negated test so that NaN gives no label either.
    if (!(miktar > 0))
        return 0;
    // the default rounding mode rounds halves to the even number
    const int eski = std::fegetround();
    // nearbyint follows the current rounding mode, so the mode is set for this one call and put
    // back afterwards. 2.5 gives 2, 3.5 gives 4, and 0.5 gives 0, hence no label.
    std::fesetround(FE_TONEAREST);
    const double n = std::nearbyint(miktar);
    std::fesetround(eski);
    return int(n);
}

bool etiketKayitlari(TDm& dm, const MemTable& satirlar, MemTable& kayitlar, bool fiyatli,
                     const etiket::Ilerleme& ilerleme)
{
    kayitlar.clear();
    etiket::etiketAlanlari(kayitlar);
    // One query object serves the plain lines; its binds are cleared and set again for each of
    // them.
    SqlQuery kart = dm.DbBaglanti.query(
        QStringLiteral("Select barkod, nitelikveri1, nitelikveri2 From sss_kr_stokkart Where stokkod=:stokkod"));
    EtiketService fiyatlar(dm);
    const int toplam = satirlar.rowCount();
    kayitlar.beginUpdate();
    for (int r = 0; r < toplam; ++r) {
        // Asked before the line is worked on; beginUpdate must be paired on this way out too.
        if (ilerleme && !ilerleme(r, toplam)) {
            kayitlar.endUpdate();
            return false;
        }
        const double miktar = satirlar.value(r, QStringLiteral("Miktar")).toDouble();
        const int n = etiketAdedi(miktar);
        if (n == 0)
            continue;
        const QString stokKod = satirlar.value(r, QStringLiteral("StokKod")).toString().trimmed();
        QVariantMap v{{QStringLiteral("StokKod"), stokKod},
                      {QStringLiteral("Unvan"), satirlar.value(r, QStringLiteral("Unvan"))},
                      {QStringLiteral("ModelKod"), satirlar.value(r, QStringLiteral("ModelKod"))},
                      {QStringLiteral("Miktar"), miktar}};
        if (fiyatli) {
            QString n1, n2, n3, n4, n5, o1, o2, o3, o4, o5;
            dm.FillStokNitelik(stokKod, n1, n2, n3, n4, n5);
            dm.FillStokOK(stokKod, o1, o2, o3, o4, o5);
            const EtiketService::Fiyatlar f = fiyatlar.StokKodFiyat(stokKod);
            v.insert(QStringLiteral("BarkodNo"), satirlar.value(r, QStringLiteral("BarkodNo")));
            v.insert(QStringLiteral("NitelikVeri1"), n1);
            v.insert(QStringLiteral("NitelikVeri2"), n2);
            v.insert(QStringLiteral("Ok1"), o1);
            v.insert(QStringLiteral("Ok2"), o2);
            v.insert(QStringLiteral("Ok3"), o3);
            v.insert(QStringLiteral("FiyatTL"), f.tl);
            v.insert(QStringLiteral("FiyatUSD"), f.usd);
            v.insert(QStringLiteral("FiyatEUR"), f.eur);
        } else {
            kart.clearBinds();
            kart.bind(QStringLiteral("stokkod"), stokKod).exec();
            // A stock code without a card still gets its labels, with barcode and attributes
            // empty.
            const bool var = kart.next();
            v.insert(QStringLiteral("BarkodNo"), var ? kart.str(QStringLiteral("barkod")).trimmed() : QString());
            v.insert(QStringLiteral("NitelikVeri1"), var ? kart.str(QStringLiteral("nitelikveri1")).trimmed() : QString());
            v.insert(QStringLiteral("NitelikVeri2"), var ? kart.str(QStringLiteral("nitelikveri2")).trimmed() : QString());
        }
        // Miktar stays the line's quantity on the copies: a line of 3 gives three records, each
        // with Miktar 3.
        for (int i = 0; i < n; ++i)
            kayitlar.appendRow(v);
    }
    kayitlar.endUpdate();
    // The closing progress call can still cancel, although the records are complete by then.
    return !ilerleme || ilerleme(toplam, toplam);
}

void etiketYazdir(QWidget* parent, TDm& dm, report::Report& r, MemTable& kayitlar, const MemTable& satirlar,
                  const QString& dosya, bool fiyatli)
{
    const QString ekKarakter =
        IniFile(formsIniPath()).readString(QStringLiteral("Barkod"), QStringLiteral("EkKarakter"));
    // dm and satirlar are captured by reference and must outlive the callback; ekKarakter is
    // copied.
    etiket::yazdir(
        parent, r, kayitlar, userPrefs().glbBarkodYolu, dosya,
        [&dm, &satirlar, fiyatli](MemTable& k, const etiket::Ilerleme& ilerleme) {
            return etiketKayitlari(dm, satirlar, k, fiyatli, ilerleme);
        },
        [ekKarakter] { return etiket::Metinler{{QStringLiteral("MemEkKarakter"), ekKarakter}}; });
}

} // namespace talvo::malgiris

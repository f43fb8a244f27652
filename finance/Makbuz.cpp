/*
 * Prepares payment slips for cash, bank and card vouchers and hands them to a preview. A table
 * entry chosen by form class decides which template, fields and wording apply. makbuzBasi collects
 * the header from the form's controls, the caller adds the lines and names, and makbuzYazdir takes
 * one of two paths. The pre-printed path fills named objects from the collected values, while the
 * free-form path reads the stored document from the database as a dataset. Both check the
 * template's objects before filling them, and an error in preparation keeps the preview from
 * opening.
 */
#include "finance/Makbuz.h"

#include "core/Dm.h"
#include "finance/KasaBelgesi.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/Onizleme.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSet>
#include <cmath>
#include <memory>

namespace talvo {

namespace {

// The values are positional, so a new member in MakbuzTuru has to be added at the same place in
// every row. A null small template falls back to the normal one, and a null design template to the
// pre-printed one.
const MakbuzTuru kMakbuzlar[] = {
    {"TFrmKasaTahsil", "MatbuTahsil", "MatbuTahsilKucuk", "MatbuTahsil", "LbNakit", "Nakit", true, true, true, false,
     "KasaTahsil", "Tahsil", nullptr, false},
    {"TFrmKasaTediye", "MatbuTediye", "MatbuTediyeKucuk", "MatbuTediye", "LbNakit", "Nakit", true, true, true, false,
     "KasaTediye", "Tediye", nullptr, true},
    {"TFrmBankaEftTahsil", "MatbuTahsil", nullptr, "MatbuTahsil", "LbHavale", "Havale/Eft", false, false, false, false,
     "BankaTahsil", "Tahsil", "BankaTahsil", false},
    {"TFrmBankaTediye", "MatbuTediye", nullptr, "MatbuTediye", "LbHavale", "Havale/Eft", false, false, false, false,
     "BankaTediye", "Tediye", "BankaTediye", false},
    {"TFrmKkCekim", "MatbuTahsil", nullptr, "MatbuTahsil", "LbKrediKarti", "Kredi Kartı", false, false, false, true,
     "KKTahsil", "Tahsil", "kktahsil", false},
};

// The payment kinds on the pre-printed slip: the one named by toplamNesnesi receives the total,
// the others a row of dashes.
const char* const kOdemeNesneleri[] = {"LbNakit", "LbCek", "LbKrediKarti", "LbHavale"};

// Puts the amount between hash signs with the currency behind it, in the form "# amount # TL". The
// separator can be replaced for a slip that needs different spacing.
QString cerceveli(double tutar, const QString& pb, const QString& ara = QStringLiteral(" # "))
{
    return QStringLiteral("# ") + fmt::formatFloat(QStringLiteral("###,##0.00"), tutar) + ara + pb;
}

// Every named object the routine fills must be in the template: a missing one is named.
void nesneleriDenetle(const report::Report& r, const QStringList& adlar)
{
    // Works on the loaded template's text, so load must come first. Names are compared without
    // regard to case, unnamed objects are skipped, and the first missing name in the list's order
    // is the one reported.
    const report::TemplateDef def = report::parseTemplate(r.templateText(), r.fileName());
    QSet<QString> var;
    for (const report::PageDef& p : def.pages)
        for (const report::BandDef& b : p.bands)
            for (const report::ObjectDef& o : b.objects)
                if (!o.name.isEmpty())
                    var.insert(o.name.toLower());
    for (const QString& ad : adlar)
        if (!var.contains(ad.toLower()))
            throw Error(QStringLiteral("%1 şablonunda \"%2\" nesnesi yok.").arg(r.fileName(), ad));
}

// Returns an empty text for a currency it has no wording for. The codes are compared exactly, so
// the caller passes a trimmed one.
QString yaziyla(const QString& pb, double tutar)
{
    const QString v = QStringLiteral(",");
    if (pb == QLatin1String("TL"))
        return TDm::rakyazf(v, tutar, 0);
    if (pb == QLatin1String("USD"))
        return TDm::rakyazfUSD(v, tutar, 0);
    if (pb == QLatin1String("EUR"))
        return TDm::rakyazfEUR(v, tutar, 0);
    if (pb == QLatin1String("GBP"))
        return TDm::rakyazfGBP(v, tutar, 0);
    return QString();
}

} // namespace

// The pointer refers to the static table, so it stays valid and must not be freed. An unknown
// class gives nullptr, which callers have to check.
const MakbuzTuru* makbuzTuru(const QString& sinif)
{
    for (const MakbuzTuru& t : kMakbuzlar)
        if (sinif.compare(QLatin1String(t.sinif), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// A design template of its own wins over the small size. For TFrmKasaTahsil, which has none, kucuk
// selects MatbuTahsilKucuk.
QString makbuzTasarimSablonu(const MakbuzTuru& tur, bool kucuk)
{
    if (tur.tasarimSablonu)
        return QString::fromLatin1(tur.tasarimSablonu);
    return QString::fromLatin1(kucuk && tur.matbuSablonKucuk ? tur.matbuSablonKucuk : tur.matbuSablon);
}

void makbuzTasarimAc(TDm& dm, const MakbuzTuru& tur, bool kucuk, QWidget* parent)
{
    QString ad = makbuzTasarimSablonu(tur, kucuk);
    const QDir rapor(QFileInfo(report::templateFile(ad, dm.ExeYolu)).absolutePath());
    // Takes over the spelling of the file on disk, which matters where file names are
    // case-sensitive: "kktahsil" becomes "KKTahsil" if the folder holds KKTahsil.trp. With no
    // match the name is passed on as it was.
    for (const QFileInfo& f : rapor.entryInfoList({QStringLiteral("*.trp")}, QDir::Files))
        if (f.completeBaseName().compare(ad, Qt::CaseInsensitive) == 0)
            ad = f.completeBaseName();
    TFOnizleme::sablonuDuzenle(ad, parent);
}

// Returns a reference to a single stored function, so assigning to it changes how every later slip
// is shown. The default opens the preview modally.
MakbuzOnizleyici& makbuzOnizleyici()
{
    static MakbuzOnizleyici f = [](TFOnizleme& o) { o.exec(); };
    return f;
}

QString kurlarMetni(const IslemKurlari& k)
{
    const QString f = QStringLiteral("###,##0.0000");
    return QStringLiteral("$ KUR : %1 € KUR : %2 £ KUR : %3")
        .arg(fmt::formatFloat(f, k.usd), fmt::formatFloat(f, k.eur), fmt::formatFloat(f, k.gbp));
}

// The template is loaded and checked before the first text is set, so a template lacking an object
// fails here and not as a half-filled slip. Line amounts are taken to be in the voucher's
// currency, which is why they can be added directly.
void matbuHazirla(TDm& dm, const MakbuzTuru& tur, const MakbuzVerisi& v, TFOnizleme& o)
{
    const QString P = v.paraBirimi.trimmed();
    double toplam = 0;
    for (const MakbuzSatiri& s : v.satirlar)
        toplam += s.tutar;
    // the slip's account: the header's (card collection) or the last line's
    QString cari = v.cariNo, unvan = v.cariUnvan, cariPb = v.cariPb;
    // A voucher with lines for M100 and then M200 and no header account is made out to M200. The
    // name, tax data and balance all follow this choice. With neither a header account nor lines,
    // they stay empty.
    if (cari.isEmpty() && !v.satirlar.isEmpty()) {
        cari = v.satirlar.last().hesapNo;
        unvan = v.satirlar.last().hesapUnvan;
        cariPb = v.satirlar.last().cariPb.trimmed();
    }
    // Used for the balance date; the slip itself prints the date text as it was entered.
    const QDate tarih = fmt::strToDate(v.tarihMetni);

    QString vergiNo, vergiDairesi;
    SqlQuery q = dm.DbBaglanti.query(
        QStringLiteral("select vergino, vergidaire as vergidairesi from v_carihesaplar where kartno=:cari"));
    q.bind(QStringLiteral("cari"), cari).exec();
    // An account without a record leaves both texts empty, and they are still set below, so the
    // template's sample text does not get printed.
    while (q.next()) {
        vergiNo = q.value(0).toString();
        vergiDairesi = q.value(1).toString();
    }

    report::Report& r = o.frxReport1;
    r.load(report::templateFile(QString::fromLatin1(v.kucuk && tur.matbuSablonKucuk ? tur.matbuSablonKucuk : tur.matbuSablon),
                                dm.ExeYolu));
    QStringList adlar{QStringLiteral("LbNakit"), QStringLiteral("LbCek"), QStringLiteral("LbKrediKarti"),
                      QStringLiteral("LbHavale"), QStringLiteral("LbToplam"), QStringLiteral("LbSiraNo"),
                      QStringLiteral("LbTarih"), QStringLiteral("LbUnvan"), QStringLiteral("LbVergiNo"),
                      QStringLiteral("LbVergiDairesi"), QStringLiteral("LbToplam2"), QStringLiteral("LbYaziyla"),
                      QStringLiteral("LbKur"), QStringLiteral("LbTip"), QStringLiteral("LbToplam3"),
                      QStringLiteral("KalanBakiye"), QStringLiteral("BakiyeDurum")};
    // The description and the instalment columns are demanded just from the kinds that fill them,
    // so other templates may lack them.
    if (tur.aciklamali)
        adlar << QStringLiteral("LbAciklama");
    const QStringList tablo{QStringLiteral("MmBanka"), QStringLiteral("MmSube"), QStringLiteral("MmHesapNo"),
                            QStringLiteral("MmCekNo"), QStringLiteral("MmVade"), QStringLiteral("MmDovizCinsi"),
                            QStringLiteral("MmTutar")};
    if (tur.taksitli)
        adlar << tablo;
    nesneleriDenetle(r, adlar);

    o.Tip = QString::fromLatin1(tur.matbuTip);
    o.HareketNo = int(v.belgeNo);
    o.CariUnvan = unvan;
    for (const char* n : kOdemeNesneleri)
        r.setText(QLatin1String(n), QLatin1String(n) == QLatin1String(tur.toplamNesnesi) ? cerceveli(toplam, P)
                                                                                          : QStringLiteral("-------"));
    r.setText(QStringLiteral("LbToplam"), cerceveli(toplam, P));
    r.setText(QStringLiteral("LbToplam2"), cerceveli(toplam, P));
    // Kinds with siraNoKasa print the cash desk's number here in place of the document number.
    r.setText(QStringLiteral("LbSiraNo"), tur.siraNoKasa ? v.kasaNo : QString::number(v.belgeNo));
    r.setText(QStringLiteral("LbTarih"), v.tarihMetni);
    r.setText(QStringLiteral("LbUnvan"), unvan);
    r.setText(QStringLiteral("LbVergiNo"), vergiNo);
    r.setText(QStringLiteral("LbVergiDairesi"), vergiDairesi);
    // the words of the total as printed, to the cent
    const QString yazi = yaziyla(P, std::round(toplam * 100.0) / 100.0);
    // For a currency without wording, the object keeps whatever text the template holds.
    if (!yazi.isEmpty())
        r.setText(QStringLiteral("LbYaziyla"), yazi);
    if (tur.aciklamali)
        r.setText(QStringLiteral("LbAciklama"), v.aciklama);
    r.setText(QStringLiteral("LbKur"), kurlarMetni(v.kurlar));
    // Read as UTF-8 because the text can hold Turkish letters, as in "Kredi Kartı"; the template
    // and object names are plain ASCII.
    r.setText(QStringLiteral("LbTip"), QString::fromUtf8(tur.tipMetni));
    if (tur.toplam3Cevrilmis) {
        // never adds different currencies: every line in the slip account's currency
        double cevrilmis = 0;
        // Each line is converted on its own with the voucher's rates. Lines of 100 and 50 USD for
        // a TL account are both turned into TL and then added.
        for (const MakbuzSatiri& s : v.satirlar)
            cevrilmis += cevrim::cevir(v.kurlar, s.tutar, P, cariPb);
        r.setText(QStringLiteral("LbToplam3"), cerceveli(cevrilmis, cariPb));
    } else {
        r.setText(QStringLiteral("LbToplam3"), cerceveli(toplam, P, QStringLiteral(" #")));
    }
    if (tur.taksitli) {
        // One list per name in tablo, in the same order, so a reordering has to be done in both.
        // Each line adds one entry to all seven, blanks included, which keeps the rows level:
        // three lines give three rows in every column.
        QStringList listeler[7];
        for (const MakbuzSatiri& s : v.satirlar) {
            // Heading 1 is the text the free-form card slip prints in LbPortfoyHesapUnvan.
            listeler[0] << v.basliklar.value(1);
            listeler[1] << QString();
            listeler[2] << QString();
            listeler[3] << QString();
            listeler[4] << v.tarihMetni;
            listeler[5] << P;
            listeler[6] << cerceveli(s.tutar, P);
        }
        for (int i = 0; i < 7; ++i)
            r.setText(tablo.at(i), listeler[i].join(u'\n'));
    }
    // The balance is asked for in the slip account's currency as of the slip's date. Status 3
    // passes "R", any other status "F".
    const double bakiye = dm.GetCariBakiye(cari, tarih, QStringLiteral("0"), cariPb,
                                           v.drm.trimmed() == QLatin1String("3") ? QStringLiteral("R") : QStringLiteral("F"));
    r.setText(QStringLiteral("KalanBakiye"), cerceveli(bakiye, cariPb));
    // The printed balance keeps its sign, and a positive one means the customer owes. At exactly
    // zero neither branch runs and the template's own text stays.
    if (bakiye > 0)
        r.setText(QStringLiteral("BakiyeDurum"), QStringLiteral("Borçlusunuz!"));
    else if (bakiye < 0)
        r.setText(QStringLiteral("BakiyeDurum"), QStringLiteral("Alacaklısınız!"));
}

// The lines come from the database by document number, so the document must be stored before
// printing; values on the form that are not yet saved do not show up in them. The headings still
// come from the collected values.
void serbestHazirla(TDm& dm, const MakbuzTuru& tur, const MakbuzVerisi& v, TFOnizleme& o)
{
    MemTable veri;
    if (tur.taksitli) {
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
            "Select b.islemno, b.tarih, b.carino, b.kkportfoyno, b.tahsilhesapno, b.parabirimi, b.drm, d.taksitno, "
            "d.vade, d.tutar From om_hr_baskkodeme b Join om_hr_detkkodeme d On d.islemno=b.islemno "
            "Where b.islemno=:n Order By d.taksitno"));
        q.bind(QStringLiteral("n"), QString::number(v.belgeNo)).exec();
        veri.loadFrom(q);
    } else {
        // Supplies the table and column names for the query. These are identifiers and cannot be
        // bound as parameters, so they are inserted with arg, while the document number is bound.
        const KasaTuru* k = kasaTuruSinif(QString::fromLatin1(tur.sinif));
        if (!k)
            throw Error(QStringLiteral("%1 için serbest makbuz tanımlı değil.").arg(QLatin1String(tur.sinif)));
        // The first letter of the account picks the ledger: M1001 is looked up as card 1001 under
        // 120, S1001 as card 1001 under 320. For other accounts that join finds nothing, and
        // Coalesce takes the name from the chart of accounts.
        SqlQuery q = dm.DbBaglanti.query(
            QStringLiteral("Select b.hareketno, b.tarih, b.%1 as kasano, b.parabirimi, b.drm, b.aciklama, d.sirano, "
                           "d.hesapno, Coalesce(m.unvan, h.unvan) as hesapunvan, d.tutar, d.cari_pb From %2 b "
                           "Join %3 d On d.hareketno=b.hareketno "
                           "Left Join om_kr_mskart m On m.kebir=(Case Substring(d.hesapno From 1 For 1) When 'M' Then "
                           "'120' When 'S' Then '320' End) and m.kartno=Substring(d.hesapno From 2) "
                           "Left Join om_kr_hesapplani h On h.hesapno=d.hesapno Where b.hareketno=:n Order By d.sirano")
                .arg(QLatin1String(k->kasaKolonu), QLatin1String(k->basTablo), QLatin1String(k->detTablo)));
        q.bind(QStringLiteral("n"), v.belgeNo).exec();
        veri.loadFrom(q);
    }
    report::Report& r = o.frxReport1;
    r.load(report::templateFile(QString::fromLatin1(tur.serbestSablon), dm.ExeYolu));
    const QStringList basliklar = tur.taksitli ? QStringList{QStringLiteral("LbCariUnvan"), QStringLiteral("LbPortfoyHesapUnvan"),
                                                             QStringLiteral("LbTahsilHesapUnvan")}
                                               : QStringList{QStringLiteral("Memo24")};
    nesneleriDenetle(r, basliklar);
    r.setDataset(QString::fromLatin1(tur.veriKumesi), veri);
    // Headings are matched by position, so v.basliklar must follow the order of the names above. A
    // heading that was not supplied prints as empty.
    for (qsizetype i = 0; i < basliklar.size(); ++i)
        r.setText(basliklar.at(i), v.basliklar.value(i));
    o.Tip = QString::fromLatin1(tur.serbestSablon);
    o.HareketNo = int(v.belgeNo);
    // Card slips take the name from the header, the others from the last line, as the pre-printed
    // slip does when the header has no account.
    o.CariUnvan = tur.taksitli ? v.cariUnvan : (v.satirlar.isEmpty() ? QString() : v.satirlar.last().hesapUnvan);
}

// Fills just the number, date, currency, status and rates. The caller still has to set the lines,
// account, headings and other texts its kind of slip prints.
MakbuzVerisi makbuzBasi(const QLineEdit* no, const QLineEdit* tarih, const QComboBox* pb, const QComboBox* drm,
                        const IslemKurHedefi& kurlar)
{
    MakbuzVerisi v;
    // An empty or non-numeric box gives document number 0.
    v.belgeNo = no->text().trimmed().toLongLong();
    v.tarihMetni = tarih->text();
    v.paraBirimi = pb->currentText();
    v.drm = drm->currentText();
    kurlar.islemKurlari(v.kurlar.usd, v.kurlar.eur, v.kurlar.gbp);
    return v;
}

void makbuzYazdir(TDm& dm, const MakbuzTuru& tur, const MakbuzVerisi& v, bool matbu, QWidget* parent)
{
    // Owned here, so the preview is destroyed on every way out, including the rethrow.
    auto o = std::make_unique<TFOnizleme>(parent);
    try {
        if (matbu)
            matbuHazirla(dm, tur, v, *o);
        else
            serbestHazirla(dm, tur, v, *o);
    } catch (const Abort&) {
        // A cancelled operation goes on to the caller without the error message shown for other
        // failures.
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("%1 nolu belgenin makbuzu hazırlanamadı.").arg(v.belgeNo), e);
        return;
    }
    // Stands outside the try, so an error raised while the preview is open is not reported as a
    // failed preparation.
    makbuzOnizleyici()(*o);
}

} // namespace talvo

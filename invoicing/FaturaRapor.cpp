/*
 * Turns invoice lines and header values into a filled report template and shows it. The caller
 * sets the public fields and adds lines with satirEkle; BtnYazdirClick then loads the template,
 * hazirla groups the lines from mt into mtFatura and fills the report, and the previewer gets the
 * dialog. FaturaCinsi picks the layout: 0 writes named memos, 1 adds a one-row header dataset and
 * fifteen column memos. The tables and lists belong to the object and are rebuilt on each hazirla,
 * while mt keeps its lines.
 */
#include "invoicing/FaturaRapor.h"

#include "core/Bicimler.h"
#include "invoicing/FormOrtak.h"
#include "core/Dm.h"
#include "platform/Format.h"
#include "platform/report/Report.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace talvo {

QString stokFaturaSablonu(TDm& dm)
{
    // A path of the user's own wins unless it is blank. Otherwise the value 1 picks the "Lazer"
    // template and any other value the "Matris" one.
    const QString kendi = userPrefs().glbStokFaturaYolu.trimmed();
    if (!kendi.isEmpty())
        return kendi;
    return report::templateFile(dm.FaturaCinsi == 1 ? QStringLiteral("StokFaturaLazer") : QStringLiteral("StokFaturaMatris"),
                                dm.ExeYolu);
}

TFFaturaRapor::TFFaturaRapor(TDm& dm) : m_dm(dm)
{
    const QMetaType metin(QMetaType::QString), reel(QMetaType::Double);
    // Both line tables get the same six columns, since grupla writes its merged rows under the
    // names it read them by.
    for (MemTable* t : {&mt, &mtFatura}) {
        t->addField(QStringLiteral("HesapNo"), metin);
        t->addField(QStringLiteral("HesapUnvan"), metin);
        t->addField(QStringLiteral("Kod"), metin);
        t->addField(QStringLiteral("Miktar"), reel, bicim::kIkiHane);
        t->addField(QStringLiteral("BirimFiyat"), reel, bicim::kIkiHane);
        t->addField(QStringLiteral("Tutar"), reel, bicim::kIkiHane);
    }
    // The running line number exists in the grouped table alone, because it is given after
    // merging.
    mtFatura.addField(QStringLiteral("RecId"), QMetaType(QMetaType::Int));
    const QMetaType tarih(QMetaType::QDate);
    for (const char* f : {"CariUnvan"})
        mtBaslik.addField(QLatin1String(f), metin);
    mtBaslik.addField(QStringLiteral("lb_tarih1"), tarih, QStringLiteral("dd.mm.yyyy"));
    mtBaslik.addField(QStringLiteral("lb_saat"), QMetaType(QMetaType::QTime), QStringLiteral("hh:nn"));
    mtBaslik.addField(QStringLiteral("lb_tarih2"), tarih, QStringLiteral("dd.mm.yyyy"));
    for (const char* f : {"lb_adres", "lb_il", "lb_teslimatadres", "lb_teslimatil", "lb_vergidairesi", "lb_vergino", "lb_pb"})
        mtBaslik.addField(QLatin1String(f), metin);
    for (const char* f : {"lb_tutar", "lb_iskonto", "lb_nettutar", "lb_kdvtutar1", "lb_kdvtutar", "lb_kdvtutar18", "lb_toptutar"})
        mtBaslik.addField(QLatin1String(f), reel, bicim::kIkiHane);
    for (const char* f : {"lbaciklama", "lbaciklama2", "lb_yaziyla", "lb_kdvdiger"})
        mtBaslik.addField(QLatin1String(f), metin);
    // the template reads the total quantity as "LbToplamAdet"
    mtBaslik.addField(QStringLiteral("LbToplamAdet"), reel, bicim::kIkiHane);
    mtBaslik.addField(QStringLiteral("EdEskiBakiye"), reel, bicim::kIkiHane);
    mtBaslik.addField(QStringLiteral("EdYeniBakiye"), reel, bicim::kIkiHane);
    for (const char* f : {"KurUsd", "KurEur", "KurGbp"})
        mtBaslik.addField(QLatin1String(f), reel, QStringLiteral("###,##0.0000"));
    mtBaslik.addField(QStringLiteral("RecId"), QMetaType(QMetaType::Int));
}

TFFaturaRapor::~TFFaturaRapor() = default;

TFFaturaRapor::Onizleyici& TFFaturaRapor::onizleyici()
{
    // The function is one static object returned by reference, so assigning to it changes the
    // preview for every TFFaturaRapor in the process. The default runs the dialog modally.
    static Onizleyici f = [](TFOnizleme& o) { o.exec(); };
    return f;
}

void TFFaturaRapor::satirEkle(const QString& hesapNo, const QString& kod, double miktar, double birimFiyat)
{
    // The account title is looked up here for each line, and the amount is the unrounded product:
    // 3 at 12.5 gives 37.5.
    mt.appendRow(QVariantMap{{QStringLiteral("HesapNo"), hesapNo},
                             {QStringLiteral("HesapUnvan"), m_dm.GetHesapPlani(hesapNo)},
                             {QStringLiteral("Kod"), kod},
                             {QStringLiteral("Miktar"), miktar},
                             {QStringLiteral("BirimFiyat"), birimFiyat},
                             {QStringLiteral("Tutar"), miktar * birimFiyat}});
}

void TFFaturaRapor::grupla()
{
    // runs of equal account, price and code after the sort by account become one line
    mt.sort(QStringLiteral("HesapNo"));
    // Emptying the target first keeps a second print from doubling the lines and lets RecId start
    // at 1 again.
    mtFatura.clear();
    int i = 0;
    const int n = mt.rowCount();
    while (i < n) {
        const QString hesap = mt.value(i, QStringLiteral("HesapNo")).toString();
        const double fiyat = mt.value(i, QStringLiteral("BirimFiyat")).toDouble();
        const QString kod = mt.value(i, QStringLiteral("Kod")).toString();
        double miktar = 0;
        int j = i;
        // Just neighbouring rows merge, and the sort orders by account alone. Prices 10, 10, 12
        // within an account give two lines, while 10, 12, 10 in that order give three.
        while (j < n && mt.value(j, QStringLiteral("HesapNo")).toString() == hesap &&
               mt.value(j, QStringLiteral("BirimFiyat")).toDouble() == fiyat && mt.value(j, QStringLiteral("Kod")).toString() == kod) {
            miktar += mt.value(j, QStringLiteral("Miktar")).toDouble();
            ++j;
        }
        // Quantities that cancel out, such as 5 and -5, leave no line and so take no place in
        // SatirSayisi. The amount is computed again from the summed quantity, not added up from
        // the rows.
        if (miktar != 0)
            mtFatura.appendRow(QVariantMap{{QStringLiteral("HesapNo"), hesap},
                                           {QStringLiteral("HesapUnvan"), m_dm.GetHesapPlani(hesap)},
                                           {QStringLiteral("Kod"), kod},
                                           {QStringLiteral("Miktar"), miktar},
                                           {QStringLiteral("BirimFiyat"), fiyat},
                                           {QStringLiteral("Tutar"), miktar * fiyat},
                                           {QStringLiteral("RecId"), mtFatura.rowCount() + 1}});
        // The next group starts at the first row that did not match, so no row is counted twice.
        i = j;
    }
    // sonSayfa divides this count, so it must be set before the page number is asked for.
    SatirSayisi = mtFatura.rowCount();
}

int TFFaturaRapor::sonSayfa() const
{
    bool ok = false;
    const int adet = FaturaKalemAdet.trimmed().toInt(&ok);
    // An empty, non-numeric, zero or negative preference ends here, which also keeps the division
    // below from dividing by zero.
    if (!ok || adet <= 0 || SatirSayisi == 0)
        return 1;
    // Rounds up in whole numbers: 25 lines at 10 a page give 34 / 10 = 3, and 20 lines give 29 /
    // 10 = 2.
    return (SatirSayisi + adet - 1) / adet;
}

void TFFaturaRapor::hazirla(report::Report& r)
{
    // Grouping comes first because the page count, the dataset and the column lists below all read
    // its result.
    grupla();
    // A currency outside these four is treated as TL. From here on pb is used instead of
    // ParaBirimi, so the balance, the notes and the amount in words agree.
    const QString pb = QStringList{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")}
                               .contains(ParaBirimi)
                           ? ParaBirimi
                           : QStringLiteral("TL");
    // Without an account number there is nothing to look up and the balance counts as 0. The field
    // is overwritten on each call, so a value set by the caller does not survive.
    CariBakiye = CariNo.isEmpty() ? 0.0 : m_dm.GetCariBakiye(CariNo, tarihVeyaBos(lb_Tarih1), QStringLiteral("0"), pb, QStringLiteral("R"));
    const QString ilMetni = Semt + QLatin1Char('/') + iL;
    const QString teslimatIl = TeslimatSemt + QLatin1Char('/') + TeslimatiL;
    // every VAT rate beside 1, 8 and 18 % gets its own field and one line of text
    QStringList diger;
    // The map runs in rising order of rate, which is also the order of the text lines. The
    // variable is set for 1, 8 and 18 too, e.g. "KdvTutar18"; they are left out of the text alone,
    // as they have fields of their own.
    for (auto it = KdvOranlari.cbegin(); it != KdvOranlari.cend(); ++it) {
        r.setVariable(QStringLiteral("KdvTutar") + fmt::formatFloat(QStringLiteral("0"), it.key()), it.value());
        if (it.key() != 1 && it.key() != 8 && it.key() != 18)
            diger << QStringLiteral("KDV %") + fmt::formatFloat(QStringLiteral("0"), it.key()) + QStringLiteral(" : ") +
                         fmt::formatFloat(bicim::kIkiHane, it.value());
    }
    const QString kdvDiger = diger.join(QLatin1Char('\n'));
    r.setVariable(QStringLiteral("Detay"), Detay);
    // Reads SatirSayisi, so it holds for the lines grouped at the top of this method.
    r.setVariable(QStringLiteral("SonSayfa"), sonSayfa());
    r.setDataset(QStringLiteral("frxDBDataset1"), mtFatura);

    // This layout has no header dataset: each value is formatted to text here and written into the
    // memo of that name.
    if (FaturaCinsi == 0) {
        const auto yaz = [&](const char* ad, const QString& t) { r.setText(QLatin1String(ad), t); };
        yaz("cariunvan", CariUnvan);
        yaz("lb_tarih1", lb_Tarih1);
        yaz("lb_saat", Saat);
        yaz("lb_tarih2", lb_Tarih2);
        yaz("lb_adres", Adres);
        yaz("lb_vergidairesi", VergiDairesi);
        yaz("lb_vergino", VergiNo);
        yaz("lb_il", ilMetni);
        yaz("lb_teslimatadres", TeslimatAdres);
        yaz("lb_teslimatil", teslimatIl);
        yaz("aciklama", Aciklama);
        yaz("lb_ttutar", fmt::formatFloat(bicim::kIkiHane, TTutar));
        yaz("lb_iskonto", fmt::formatFloat(bicim::kIkiHane, Iskonto));
        // In this layout lb_tutar shows Tutar and lb_ttutar shows TTutar; the header record of the
        // other layout puts TTutar under lb_tutar.
        yaz("lb_tutar", fmt::formatFloat(bicim::kIkiHane, Tutar));
        yaz("lb_kdvtutar1", fmt::formatFloat(bicim::kIkiHane, KdvTutar1));
        yaz("lb_kdvtutar", fmt::formatFloat(bicim::kIkiHane, KdvTutar8));
        yaz("lb_kdvtutar18", fmt::formatFloat(bicim::kIkiHane, KdvTutar18));
        yaz("lb_kdvdiger", kdvDiger);
        yaz("lb_toptutar", fmt::formatFloat(bicim::kIkiHane, TopTutar));
        yaz("lb_pb", pb);
        // The words are made from the printed figure read back through UnFormat, not from the raw
        // total, so text and number cannot differ by a rounding.
        yaz("lb_yaziyla", yaziylaPb(pb, TDm::UnFormat(fmt::formatFloat(bicim::kIkiHane, TopTutar))));
        yaz("LbToplamAdet", fmt::formatFloat(QStringLiteral("###,##0"), ToplamAdet));
    }

    // The lists are members and outlive the call; without this a second print would append to the
    // first one's lines.
    for (QStringList& l : SLDeger)
        l.clear();
    for (int i = 0; i < mtFatura.rowCount(); ++i) {
        const QString unvan = mtFatura.value(i, QStringLiteral("HesapUnvan")).toString();
        const QString miktar = fmt::formatFloat(bicim::kIkiHane, ikiHane(mtFatura.value(i, QStringLiteral("Miktar")).toDouble()));
        const QString tutar = fmt::formatFloat(bicim::kIkiHane, ikiHane(mtFatura.value(i, QStringLiteral("Tutar")).toDouble()));
        const QString fiyat = fmt::formatFloat(bicim::kIkiHane, ikiHane(mtFatura.value(i, QStringLiteral("BirimFiyat")).toDouble()));
        // The same columns are stored three times. Indexes 0 to 11 hold three sets of title,
        // quantity, "Ad." and amount, and 12 to 14 the unit price. For k = 1 these are 4, 5, 6, 7
        // and 13, which become "Deger5" to "Deger8" and "Deger14".
        for (int k = 0; k < 3; ++k) {
            SLDeger[k * 4 + 0] << unvan;
            SLDeger[k * 4 + 1] << miktar;
            SLDeger[k * 4 + 2] << QStringLiteral("Ad.");
            SLDeger[k * 4 + 3] << tutar;
            SLDeger[12 + k] << fiyat;
        }
    }

    if (FaturaCinsi == 1) {
        const double top = ikiHane(TopTutar);
        // Kept as text in a public field, and read back below for the amount in words.
        LastTopTutar = fmt::formatFloat(QStringLiteral("###,###.00"), top);
        QString not1, not2;
        // For TL this falls through to the GBP rate, which does no harm because kur is read just
        // inside the foreign-currency branch.
        const double kur = pb == QLatin1String("USD") ? IslemKurUsd : pb == QLatin1String("EUR") ? IslemKurEur : IslemKurGbp;
        // A TL invoice leaves both notes empty; the others state the currency and its rate against
        // TRY.
        if (pb != QLatin1String("TL")) {
            not1 = QStringLiteral("İş bu fatura VUK Md.215/2a çerçevesinde ") + pb + QStringLiteral(" cinsinden düzenlenmiştir. ");
            not2 = QStringLiteral("Referans Kur : ") + pb + QStringLiteral("/TRY ") + fmt::formatFloat(QStringLiteral("###,##0.0000"), kur);
        }
        // The header table holds exactly one row, numbered 1, however often the report is
        // prepared.
        mtBaslik.clear();
        // Amounts go in as numbers and take their look from the field formats. The balance is
        // taken to contain this invoice already, so the old one is found by subtraction: a balance
        // of 1500 and a total of 300 give 1200 before and 1500 after. Saat must read like
        // "14:05:00", since another shape gives an invalid time.
        mtBaslik.appendRow(QVariantMap{
            {QStringLiteral("CariUnvan"), CariUnvan},
            {QStringLiteral("lb_tarih1"), tarihVeyaBos(lb_Tarih1)},
            {QStringLiteral("lb_saat"), QTime::fromString(Saat, QStringLiteral("HH:mm:ss"))},
            {QStringLiteral("lb_tarih2"), tarihVeyaBos(lb_Tarih2)},
            {QStringLiteral("lb_adres"), Adres},
            {QStringLiteral("lb_il"), ilMetni},
            {QStringLiteral("lb_teslimatadres"), TeslimatAdres},
            {QStringLiteral("lb_teslimatil"), teslimatIl},
            {QStringLiteral("lb_vergidairesi"), VergiDairesi},
            {QStringLiteral("lb_vergino"), VergiNo},
            {QStringLiteral("lb_pb"), pb},
            // the list-price total, the discount and their difference
            {QStringLiteral("lb_tutar"), ikiHane(TTutar)},
            {QStringLiteral("lb_iskonto"), ikiHane(Iskonto)},
            {QStringLiteral("lb_nettutar"), ikiHane(TTutar - Iskonto)},
            {QStringLiteral("lb_kdvtutar1"), ikiHane(KdvTutar1)},
            {QStringLiteral("lb_kdvtutar"), ikiHane(KdvTutar8)},
            {QStringLiteral("lb_kdvtutar18"), ikiHane(KdvTutar18)},
            {QStringLiteral("lb_kdvdiger"), kdvDiger},
            {QStringLiteral("lb_toptutar"), top},
            {QStringLiteral("lbaciklama"), not1},
            {QStringLiteral("lbaciklama2"), not2},
            {QStringLiteral("lb_yaziyla"), yaziylaPb(pb, TDm::UnFormat(LastTopTutar))},
            {QStringLiteral("LbToplamAdet"), ToplamAdet},
            {QStringLiteral("EdEskiBakiye"), ikiHane(CariBakiye - TopTutar)},
            {QStringLiteral("EdYeniBakiye"), ikiHane(CariBakiye)},
            {QStringLiteral("KurUsd"), IslemKurUsd},
            {QStringLiteral("KurEur"), IslemKurEur},
            {QStringLiteral("KurGbp"), IslemKurGbp},
            {QStringLiteral("RecId"), 1}});
        r.setDataset(QStringLiteral("frxDBDataset2"), mtBaslik);
        // List k goes to memo k + 1. Each list has one entry per grouped line, so joining with
        // line breaks keeps the entries of one invoice line at the same height across the memos.
        for (int k = 0; k < 15; ++k)
            r.setText(QStringLiteral("Deger%1").arg(k + 1), SLDeger[k].join(QLatin1Char('\n')));
    }
}

void TFFaturaRapor::BtnYazdirClick()
{
    TFOnizleme o;
    o.Tip = QStringLiteral("FaturaRapor");
    // The template must be loaded before hazirla, which writes into the report's memos by name.
    // Sablon has to be set by then.
    o.frxReport1.load(Sablon);
    hazirla(o.frxReport1);
    // The first call fetches the current previewer and the second runs it; the dialog is local, so
    // it must not be kept after the return.
    onizleyici()(o);
}

} // namespace talvo

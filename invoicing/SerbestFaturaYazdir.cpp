/*
 * Fills the report objects of the three invoice prints from the values the form hands over,
 * reading grouped lines, account card and balance from the database. The helpers in the unnamed
 * namespace settle the buyer and add up the lines in one currency; fatura() and serbest() both
 * build on topla(), while mahsup() keeps its own totals. By FaturaCinsi, fatura() then hands over
 * either a header dataset of one row or texts set memo by memo. That row needs the fields the
 * constructor has laid out in mtBaslik. SatirSayisi and SLDeger are filled anew by each fatura()
 * call and stay readable afterwards.
 */
#include "invoicing/SerbestFaturaYazdir.h"

#include "core/Bicimler.h"
#include "invoicing/FormOrtak.h"
#include "invoicing/SerbestFaturaBaski.h"
#include "core/Dm.h"
#include "platform/Format.h"
#include "platform/report/Report.h"
#include "shell/MenuServicePrefs.h"

#include <QDate>
#include <QMap>
#include <QTime>
#include <cmath>

namespace talvo {

namespace {


bool yabanciPb(const QString& pb)
{
    // The comparison is exact and minds upper and lower case, so "usd" typed by hand does not
    // count as a foreign currency.
    return pb == QLatin1String("USD") || pb == QLatin1String("EUR") || pb == QLatin1String("GBP");
}

// The buyer's address block as printed. aliciOku() fills it by position, so the order of the
// fields here must match both braced lists there.
struct Alici {
    QString adres, vergiDairesi, vergiNo, semt, il, teslimatAdres, teslimatSemt, teslimatIl;
};

// The buyer typed on the customer tab, else the account card; the delivery address by the
// account's kind letter.
Alici aliciOku(TDm& dm, const FaturaBaskiGirdisi& g)
{
    Alici a;
    // A typed buyer replaces the card as a whole: fields left empty on the tab are not filled up
    // from the card, and the delivery address stays empty.
    if (!g.musteri.isEmpty()) {
        a = {g.adres, g.vergiDairesi, g.vergiNo, g.semt, g.il, {}, {}, {}};
        return a;
    }
    // The column list and the reads below must name the same columns. Without a card row every
    // field of the result stays empty.
    if (const auto q = cariKarti(dm.DbBaglanti, g.cariNo,
                                 QStringLiteral("adres, vergidaire, vergino, semt, il, teslimatadres, teslimatsemt, "
                                                "teslimatil"))) {
        const auto t = [&](const char* f) { return q->str(QLatin1String(f)); };
        a = {t("adres"), t("vergidaire"), t("vergino"), t("semt"), t("il"), t("teslimatadres"), t("teslimatsemt"),
             t("teslimatil")};
    }
    return a;
}

// Sums in one currency, except miktar, which is a plain quantity. The VAT in kdv1, kdv8 and kdv18
// is counted again in kdvOran, so the two must not be added together.
struct Toplamlar {
    double brut = 0, iskonto = 0, kdv1 = 0, kdv8 = 0, kdv18 = 0, genel = 0, miktar = 0, tCode = 0, topTutar = 0;
    QMap<double, double> kdvOran;   // the VAT of every rate that occurs
};

// The sums of the lines: those of several currencies each converted at the invoice's rates
// into `baskiPb`, so they never add up as they stand; a document in one currency as it is.
Toplamlar topla(const FaturaBaskiGirdisi& g, const QString& baskiPb)
{
    QStringList pblar;
    for (const FaturaBaskiSatiri& s : g.satirlar)
        pblar << s.paraBirimi;
    // The currencies of all lines, together with the print currency, decide which currency the
    // sums are in.
    const QString pb = toplamParaBirimi(pblar, baskiPb);
    BaskiKurlari k;
    k.islemUsd = g.kurUsd;
    k.islemEur = g.kurEur;
    k.islemGbp = g.kurGbp;
    Toplamlar t;
    for (const FaturaBaskiSatiri& s : g.satirlar) {
        // Each amount is converted on its own before it is added; quantities do not pass through
        // here.
        const auto p = [&](double tutar) { return toplamParasina(tutar, s.paraBirimi, pb, k); };
        double kdv;
        // With a list price the gross is built from it and the discount is summed apart: 2 pieces
        // at list 100, unit price 90, discount 10 a piece and 20 % VAT give brut 200, iskonto 20
        // and VAT 90 * 2 * 20 / 100 = 36.
        if (s.listeFiyat > 0) {
            t.brut += p(s.miktar * s.listeFiyat);
            kdv = p(s.birimFiyat * s.miktar * s.kdvOran / 100);
            t.iskonto += p(s.iskontoTutar * s.miktar);
        } else {
            // Without a list price the line's own amount is the gross and nothing goes to the
            // discount, so t.iskonto stays 0 when no line has a list price.
            t.brut += p(ikiHane(s.tutar));
            kdv = p(s.kdvTutar);
        }
        if (s.kdvOran == 1)
            t.kdv1 += kdv;
        else if (s.kdvOran == 8)
            t.kdv8 += kdv;
        else if (s.kdvOran == 18)
            t.kdv18 += kdv;
        // Rate 0 gets no entry and so no printed VAT line. Lines of the same rate add into one
        // entry, which starts at 0.
        if (s.kdvOran != 0)
            t.kdvOran[s.kdvOran] += kdv;
        // The grand total comes from the stored amount and VAT of the line, whichever branch was
        // taken above.
        t.genel += p(s.tutar) + p(s.kdvTutar);
        t.miktar += s.miktar;
        t.tCode += p(s.tCode);
        t.topTutar += p(s.topTutar);
    }
    return t;
}

// The balance currency: the print currency when it is one the ledger keeps.
QString bakiyePb(const QString& pb)
{
    // A currency typed by hand and an empty box both read the TL balance.
    return yabanciPb(pb) ? pb : QStringLiteral("TL");
}

} // namespace

// Lays out the header row once for the life of the object. The row appended in fatura() is keyed
// by these names, so a field added or renamed here has to be followed there.
SerbestFaturaYazdir::SerbestFaturaYazdir(TDm& dm) : m_dm(dm)
{
    const QMetaType metin(QMetaType::QString), reel(QMetaType::Double), tarih(QMetaType::QDate);
    mtBaslik.addField(QStringLiteral("CariUnvan"), metin);
    mtBaslik.addField(QStringLiteral("lb_tarih1"), tarih, QStringLiteral("dd.mm.yyyy"));
    mtBaslik.addField(QStringLiteral("lb_saat"), QMetaType(QMetaType::QTime), QStringLiteral("hh:nn"));
    mtBaslik.addField(QStringLiteral("lb_tarih2"), tarih, QStringLiteral("dd.mm.yyyy"));
    for (const char* f : {"lb_adres", "lb_il", "lb_teslimatadres", "lb_teslimatil", "lb_vergidairesi", "lb_vergino", "lb_pb"})
        mtBaslik.addField(QLatin1String(f), metin);
    for (const char* f : {"lb_tutar", "lb_iskonto", "lb_nettutar", "lb_kdvtutar1", "lb_kdvtutar", "lb_kdvtutar18",
                          "lb_kdvtutar10", "lb_kdvtutar20", "lb_toptutar"})
        mtBaslik.addField(QLatin1String(f), reel, bicim::kIkiHane);
    for (const char* f : {"lb_kdvdiger", "lbaciklama", "lbaciklama2", "lb_yaziyla"})
        mtBaslik.addField(QLatin1String(f), metin);
    for (const char* f : {"lbToplamAdet", "EdEskiBakiye", "EdYeniBakiye"})
        mtBaslik.addField(QLatin1String(f), reel, bicim::kIkiHane);
    for (const char* f : {"KurUsd", "KurEur"})
        mtBaslik.addField(QLatin1String(f), reel, QStringLiteral("###,##0.0000"));
}

// The user's own path wins as it is, without a look at whether the file exists; blanks alone count
// as no path. FaturaCinsi also picks the way fatura() hands over the header, so a template of the
// user's own has to fit that same setting.
QString SerbestFaturaYazdir::faturaSablonu() const
{
    const QString kendi = userPrefs().glbFaturaYolu.trimmed();
    if (!kendi.isEmpty())
        return kendi;
    return report::templateFile(m_dm.FaturaCinsi == 1 ? QStringLiteral("FaturaLazer") : QStringLiteral("FaturaMatris"),
                                m_dm.ExeYolu);
}

QString SerbestFaturaYazdir::serbestSablonu() const
{
    return report::templateFile(QStringLiteral("FaturaSerbest"), m_dm.ExeYolu);
}

QString SerbestFaturaYazdir::mahsupSablonu() const
{
    return report::templateFile(QStringLiteral("SerbestMahsup"), m_dm.ExeYolu);
}

// Rounds up by whole-number division: 25 lines at 10 a page give (25 + 9) / 10 = 3, and 20 lines
// give 29 / 10 = 2. Text that is no whole number, or a number of 0 or less, gives page 1.
int SerbestFaturaYazdir::sonSayfa(int satirSayisi, const QString& kalemAdet)
{
    bool ok = false;
    const int adet = kalemAdet.trimmed().toInt(&ok);
    if (!ok || adet <= 0)
        return 1;
    return (satirSayisi + adet - 1) / adet;
}

// The price column stands in the select and in the grouping alike, so lines of one account and
// description merge only at the same price: 3 and 4 pieces at 10 become one row of 7 pieces and
// 70, while a line at 12 stays apart. Every %1 takes one of two fixed column names; the invoice
// number is bound by the caller.
QString SerbestFaturaYazdir::faturaSorgusu(bool iskontolu)
{
    // a discounted invoice prints list prices and shows the discount as a total
    const QLatin1String fiyat(iskontolu ? "df.listefiyat" : "df.birimfiyat");
    return QStringLiteral(
               "select bf.carino, bf.dtarih, bf.dsaat, bf.parabirimi, df.hesapno, hp.unvan as hesapunvan, df.aciklama, "
               "sum(df.miktar) as miktar, %1 as birimfiyat, sum(df.miktar) * %1 as tutar "
               "from om_hr_basfatura bf join om_hr_detfatura df on df.sistemno = bf.sistemno "
               "join om_kr_hesapplani hp on hp.hesapno = df.hesapno where bf.sistemno = :sistemno "
               "group by bf.carino, bf.dtarih, bf.dsaat, bf.parabirimi, df.hesapno, hp.unvan, df.aciklama, %1")
        .arg(fiyat);
}

// The lines are read from the stored invoice by its system number, while the sums of the head come
// from g.satirlar. The two agree only when the form shows the invoice as it is saved.
void SerbestFaturaYazdir::fatura(report::Report& r, const FaturaBaskiGirdisi& g)
{
    SatirSayisi = 0;
    const Alici a = aliciOku(m_dm, g);
    const Toplamlar t = topla(g, g.baskiPb);
    const QString unvan = g.musteri.isEmpty() ? g.cariUnvan : g.musteri;
    const QString ilMetni = a.semt + u'/' + a.il;
    const QString teslimatIl = a.teslimatSemt + u'/' + a.teslimatIl;

    MemTable satirlar;
    {
        // Any discount other than 0 switches these lines to list prices, in step with t.brut,
        // which takes the list price of the lines that have one.
        SqlQuery q = m_dm.DbBaglanti.query(faturaSorgusu(t.iskonto != 0));
        q.bind(QStringLiteral("sistemno"), g.sistemNo).exec();
        satirlar.loadFrom(q);
    }
    r.setDataset(QStringLiteral("fatura"), satirlar);

    // the grouped lines at the unit price fill the fifteen lists
    MemTable grup;
    {
        // This second reading keeps to the unit price whatever the discount. Grouping by another
        // price can give another number of rows, and SatirSayisi follows this one.
        SqlQuery q = m_dm.DbBaglanti.query(faturaSorgusu(false));
        q.bind(QStringLiteral("sistemno"), g.sistemNo).exec();
        grup.loadFrom(q);
    }
    SatirSayisi = grup.rowCount();
    for (QStringList& l : SLDeger)
        l.clear();
    for (int i = 0; i < grup.rowCount(); ++i) {
        const auto para = [&](const char* f) {
            return fmt::formatFloat(bicim::kIkiHane, ikiHane(sayi(grup.value(i, QLatin1String(f)))));
        };
        // The first twelve lists hold the same four columns three times and the last three the
        // unit price: k = 1 fills lists 4 to 7 and 13, which print as Deger5 to Deger8 and
        // Deger14. Each list gets one entry per row, so entry i belongs to the same line in all of
        // them.
        for (int k = 0; k < 3; ++k) {
            SLDeger[k * 4 + 0] << grup.value(i, QStringLiteral("hesapunvan")).toString();
            SLDeger[k * 4 + 1] << para("miktar");
            SLDeger[k * 4 + 2] << QStringLiteral("Ad.");
            SLDeger[k * 4 + 3] << para("tutar");
            SLDeger[12 + k] << para("birimfiyat");
        }
    }

    const QString pb = yabanciPb(g.baskiPb) ? g.baskiPb : QStringLiteral("TL");
    // For TL this picks the pound's rate, which goes unused because not2 is empty then.
    const double kur = pb == QLatin1String("USD") ? g.kurUsd : pb == QLatin1String("EUR") ? g.kurEur : g.kurGbp;
    const QString not1 = pb == QLatin1String("TL")
                             ? QString()
                             : QStringLiteral("İş bu fatura VUK Md.215/2a çerçevesinde ") + pb +
                                   QStringLiteral(" cinsinden düzenlenmiştir. ");
    const QString not2 = pb == QLatin1String("TL") ? QString()
                                                   : QStringLiteral("Referans Kur : ") + pb + QStringLiteral("/TRY ") +
                                                         fmt::formatFloat(QStringLiteral("###,##0.0000"), kur);
    // The words state the line totals less tCode, whereas the figure in lb_toptutar is t.genel.
    const QString yazi = yaziylaPb(pb, ikiHane(t.topTutar - t.tCode));

    // every VAT rate gets a variable of its own; those beside 1, 8 and 18 % one text line too
    QStringList diger;
    // The map runs through the rates in rising order. A rate of 20 sets the variable KdvTutar20
    // and, being none of the three fixed rates, also adds a line to the text of the others.
    for (auto it = t.kdvOran.cbegin(); it != t.kdvOran.cend(); ++it) {
        const QString oran = fmt::formatFloat(QStringLiteral("0.##"), it.key());
        r.setVariable(QStringLiteral("KdvTutar") + oran, ikiHane(it.value()));
        if (it.key() != 1 && it.key() != 8 && it.key() != 18)
            diger << QStringLiteral("KDV %") + oran + QStringLiteral(" : ") + fmt::formatFloat(bicim::kIkiHane, ikiHane(it.value()));
    }
    const QString kdvDiger = diger.join(u'\n');
    // value() gives 0 for a rate no line has, so these two places print a zero amount then.
    const double kdv10 = ikiHane(t.kdvOran.value(10)), kdv20 = ikiHane(t.kdvOran.value(20));

    // Without an account nothing is read and the balance counts as 0. The last argument is "R"
    // when drm3 is set, else "F".
    const double bakiye = g.cariNo.isEmpty() ? 0.0
                                             : m_dm.GetCariBakiye(g.cariNo, tarihVeyaBos(g.tarih), QStringLiteral("0"),
                                                                  bakiyePb(g.baskiPb),
                                                                  g.drm3 ? QStringLiteral("R") : QStringLiteral("F"));
    // The balance read is taken as the one after the invoice, so the earlier one is found by
    // subtracting the total: 500 with an invoice of 120 prints 380 as old and 500 as new.
    const double yeni = ikiHane(bakiye), eski = ikiHane(bakiye - t.genel);

    r.setVariable(QStringLiteral("SonSayfa"), sonSayfa(SatirSayisi, userPrefs().FaturaKalemAdet));
    r.setVariable(QStringLiteral("SatirSayisi"), SatirSayisi);

    if (m_dm.FaturaCinsi == 1) {
        // The table is a member and still holds the row of the last print, so it is emptied before
        // the new one goes in.
        mtBaslik.clear();
        mtBaslik.appendRow(QVariantMap{
            {QStringLiteral("CariUnvan"), unvan},
            {QStringLiteral("lb_tarih1"), tarihVeyaBos(g.tarih)},
            {QStringLiteral("lb_saat"), QTime::fromString(g.saat, QStringLiteral("HH:mm:ss"))},
            {QStringLiteral("lb_tarih2"), tarihVeyaBos(g.tarih)},
            {QStringLiteral("lb_adres"), a.adres},
            {QStringLiteral("lb_il"), ilMetni},
            {QStringLiteral("lb_teslimatadres"), a.teslimatAdres},
            {QStringLiteral("lb_teslimatil"), teslimatIl},
            {QStringLiteral("lb_vergidairesi"), a.vergiDairesi},
            {QStringLiteral("lb_vergino"), a.vergiNo},
            {QStringLiteral("lb_pb"), pb},
            {QStringLiteral("lb_tutar"), ikiHane(t.brut)},
            {QStringLiteral("lb_iskonto"), ikiHane(t.iskonto)},
            {QStringLiteral("lb_nettutar"), ikiHane(t.brut - t.iskonto)},
            {QStringLiteral("lb_kdvtutar1"), ikiHane(t.kdv1)},
            {QStringLiteral("lb_kdvtutar"), ikiHane(t.kdv8)},
            {QStringLiteral("lb_kdvtutar18"), ikiHane(t.kdv18)},
            {QStringLiteral("lb_kdvtutar10"), kdv10},
            {QStringLiteral("lb_kdvtutar20"), kdv20},
            {QStringLiteral("lb_kdvdiger"), kdvDiger},
            {QStringLiteral("lb_toptutar"), ikiHane(t.genel)},
            {QStringLiteral("lbaciklama"), not1},
            {QStringLiteral("lbaciklama2"), not2},
            {QStringLiteral("lb_yaziyla"), yazi},
            {QStringLiteral("lbToplamAdet"), t.miktar},
            {QStringLiteral("EdEskiBakiye"), eski},
            {QStringLiteral("EdYeniBakiye"), yeni},
            {QStringLiteral("KurUsd"), g.kurUsd},
            {QStringLiteral("KurEur"), g.kurEur}});
        r.setDataset(QStringLiteral("DbBaslik"), mtBaslik);
        // The names count from 1, the lists from 0. The memo way below does not write the lists
        // into the report.
        for (int k = 0; k < 15; ++k)
            r.setText(QStringLiteral("Deger%1").arg(k + 1), SLDeger[k].join(u'\n'));
        return;
    }

    // In the memo way date and time go out as the form's own text, without being parsed.
    const auto yaz = [&](const char* ad, const QString& v) { r.setText(QLatin1String(ad), v); };
    yaz("cariunvan", unvan);
    yaz("lb_tarih1", g.tarih);
    yaz("lb_saat", g.saat);
    yaz("lb_tarih2", g.tarih);
    yaz("lb_adres", a.adres);
    yaz("lb_il", ilMetni);
    yaz("lb_teslimatadres", a.teslimatAdres);
    yaz("lb_teslimatil", teslimatIl);
    yaz("lb_vergidairesi", a.vergiDairesi);
    yaz("lb_vergino", a.vergiNo);
    // The test looks at the currency as typed, because pb has already turned an unknown one into
    // TL.
    const bool bilinen = g.baskiPb.isEmpty() || g.baskiPb == QLatin1String("TL") || yabanciPb(g.baskiPb);
    if (bilinen) {
        yaz("lb_tutar", fmt::formatFloat(bicim::kIkiHane, ikiHane(t.brut)));
        yaz("lb_iskonto", fmt::formatFloat(bicim::kIkiHane, ikiHane(t.iskonto)));
        yaz("lb_nettutar", fmt::formatFloat(bicim::kIkiHane, ikiHane(t.brut - t.iskonto)));
        yaz("lb_kdvtutar1", fmt::formatFloat(bicim::kIkiHane, ikiHane(t.kdv1)));
        yaz("lb_kdvtutar", fmt::formatFloat(bicim::kIkiHane, ikiHane(t.kdv8)));
        yaz("lb_kdvtutar18", fmt::formatFloat(bicim::kIkiHane, ikiHane(t.kdv18)));
        yaz("lb_kdvtutar10", fmt::formatFloat(bicim::kIkiHane, kdv10));
        yaz("lb_kdvtutar20", fmt::formatFloat(bicim::kIkiHane, kdv20));
        yaz("lb_kdvdiger", kdvDiger);
        yaz("lb_toptutar", fmt::formatFloat(bicim::kIkiHane, ikiHane(t.genel)));
        yaz("lbaciklama", not1);
        yaz("lbaciklama2", not2);
        if (pb != QLatin1String("TL"))
            for (const char* m : {"lb_tutarpb", "lb_kdvtutarpb", "lb_toptutarpb"})
                yaz(m, pb);
    } else {
        // a currency typed by hand: no second currency, the amounts stay as the template has them
        for (const char* m : {"lb_tutarchpb", "lb_kdvtutarchpb", "lb_toptutarchpb", "lbtutar", "lbkdvtutar", "lbtoptutar"})
            r.setVisible(QLatin1String(m), false);
        for (const char* m : {"lb_tutarpb", "lb_kdvtutarpb", "lb_toptutarpb"})
            yaz(m, QStringLiteral("TL"));
    }
    yaz("lb_yaziyla", yazi);
    // The memo's name begins with a capital here, unlike the header dataset's field lbToplamAdet.
    yaz("LbToplamAdet", fmt::formatFloat(QStringLiteral("0.##"), t.miktar));
    yaz("EdEskiBakiye", fmt::formatFloat(QStringLiteral("###,###.00"), eski));
    yaz("EdYeniBakiye", fmt::formatFloat(QStringLiteral("###,###.00"), yeni));
    yaz("KurUsd", fmt::formatFloat(QStringLiteral("###,###.0000"), g.kurUsd));
    yaz("KurEur", fmt::formatFloat(QStringLiteral("###,###.0000"), g.kurEur));
}

// The currency is that of the first line, or TL without lines; the print currency box is not
// consulted. The template's own query fetches the lines, so it needs just the invoice number as
// its parameter.
void SerbestFaturaYazdir::serbest(report::Report& r, const FaturaBaskiGirdisi& g)
{
    const QString pb = g.satirlar.isEmpty() ? QStringLiteral("TL") : g.satirlar.first().paraBirimi;
    r.setParam(QStringLiteral("satis"), QStringLiteral("sistemno"), g.sistemNo);
    r.setText(QStringLiteral("cariunvan"), g.cariUnvan);
    const QDate tarih = tarihVeyaBos(g.tarih);
    const Toplamlar t = topla(g, pb);

    const QString para = QStringLiteral("###,###.00");
    const double bakiye = g.cariNo.isEmpty()
                              ? 0.0
                              : m_dm.GetCariBakiye(g.cariNo, tarih, QStringLiteral("0"), bakiyePb(pb), QStringLiteral("F"));
    // The kind code goes along so that the invoice can count on its proper side of the account,
    // where fatura() simply subtracts.
    r.setText(QStringLiteral("EdEskiBakiye"), fmt::formatFloat(para, faturaOncesiBakiye(g.tip, bakiye, t.topTutar)));
    r.setText(QStringLiteral("EdYeniBakiye"), fmt::formatFloat(para, bakiye));

    BaskiKurlari k;
    k.islemUsd = g.kurUsd;
    k.islemEur = g.kurEur;
    k.islemGbp = g.kurGbp;
    // Other currencies, GBP among them, look up no rate of the day, so the user is not asked for
    // one.
    if (pb == QLatin1String("TL") || pb == QLatin1String("USD") || pb == QLatin1String("EUR")) {
        // the day's rates; a missing one asks (declining leaves 0 and stops below)
        k.gunUsd = kurVeyaSifir(m_dm, tarih, QStringLiteral("USD"));
        k.gunEur = kurVeyaSifir(m_dm, tarih, QStringLiteral("EUR"));
    }
    const UcParaBirimi u = ucParaBirimi(pb, t.topTutar, k);
    if (u.var) {
        r.setText(QStringLiteral("EdTL"), fmt::formatFloat(para, u.tl));
        r.setText(QStringLiteral("EdUSD"), fmt::formatFloat(para, u.usd));
        r.setText(QStringLiteral("EdEUR"), fmt::formatFloat(para, u.eur));
    }
    // Visibility is set either way, so a report filled again shows the balances once they are no
    // longer to be hidden.
    const bool gizli = faturaBakiyeGizli(g.cariNo, g.cariUnvan, g.aciklama);
    for (const char* m : {"LbEskiBakiye", "LbYeniBakiye", "EdEskiBakiye", "EdYeniBakiye"})
        r.setVisible(QLatin1String(m), !gizli);
}

// Builds two totals: belge from topTutar in the document's currency, for the words, and tl from
// the amounts and VAT of the lines, for the TL text.
void SerbestFaturaYazdir::mahsup(report::Report& r, const FaturaBaskiGirdisi& g)
{
    BaskiKurlari k;
    k.islemUsd = g.kurUsd;
    k.islemEur = g.kurEur;
    k.islemGbp = g.kurGbp;
    const QString pb = g.baskiPb;
    QList<MahsupBaskiSatiri> satirlar;
    QStringList pblar;
    for (const FaturaBaskiSatiri& s : g.satirlar)
        pblar << s.paraBirimi;
    // the document total in words: lines of several currencies each at the invoice's rates
    const QString toplamPb = toplamParaBirimi(pblar, pb);
    double belge = 0;
    for (const FaturaBaskiSatiri& s : g.satirlar) {
        satirlar << MahsupBaskiSatiri{s.paraBirimi, s.tutar, s.kdvTutar};
        belge += toplamParasina(s.topTutar, s.paraBirimi, toplamPb, k);
    }
    const double tl = mahsupTlToplami(satirlar, k);
    // A voucher number that is empty or no number becomes 0.
    r.setParam(QStringLiteral("Mahsup"), QStringLiteral("hareketno"), g.mahsupFisNo.trimmed().toLongLong());
    // For a currency typed by hand no words are written and the memo keeps the template's text.
    if (pb.isEmpty() || pb == QLatin1String("TL") || yabanciPb(pb))
        r.setText(QStringLiteral("lb_yaziyla"), yaziylaPb(pb, belge));
    const QString yaziTl = mahsupYaziTl(tl, pb.isEmpty() ? QStringLiteral("TL") : pb);
    r.setVisible(QStringLiteral("lb_yaziTL"), !yaziTl.isEmpty());
    if (!yaziTl.isEmpty())
        r.setText(QStringLiteral("lb_yaziTL"), yaziTl);
}

} // namespace talvo

/*
 * Turns a filter selection into the rows of the model or stock list and writes those rows as a
 * workbook or an XML product document. doldur sets up the fields with alanlar, runs the SQL that
 * sorgu and filtre put together, folds the result into one row per model when models are wanted,
 * and adds picture path and cost to each row. kitap and xml then read the filled table in SiraNo
 * order and obtain stock counts and model names through the functions handed to them. The table is
 * the only link between the two halves, so its field names have to stay the same in both.
 */
#include "reports/stock/ModelStokListeService.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "reports/FinansRaporu.h"
#include "shell/RaporKitabi.h"

#include <QDir>
#include <QHash>
#include <cmath>

namespace talvo {

namespace {


// " and <kolon> in ('a','b') ": the ticked values of a box.
QString listeKosulu(const QString& kolon, const std::optional<QStringList>& kutu)
{
    // An unticked box and a ticked box without values both leave the column unfiltered; an empty
    // "in ()" would not be valid SQL.
    if (!kutu || kutu->isEmpty())
        return {};
    return QStringLiteral(" and ") + kolon + QStringLiteral(" in (") + sqlListesi(*kutu) + QStringLiteral(" ) ");
}

// A picture name that would leave its folder is no picture.
bool guvenliAd(const QString& ad)
{
    // The colon is refused because it can introduce a drive on Windows. The dots are compared with
    // the whole name, so "ceket..jpg" passes, while "../ceket.jpg" fails on its slash.
    return !ad.contains(QLatin1Char('/')) && !ad.contains(QLatin1Char('\\')) && !ad.contains(QLatin1Char(':')) &&
           ad != QLatin1String("..") && ad != QLatin1String(".");
}

} // namespace

void ModelStokListeService::alanlar(MemTable& mt)
{
    // Lets both the dialog's constructor and doldur call this: the second call finds the fields
    // and leaves the table as it is.
    if (mt.fieldCount() > 0)
        return;
    const QMetaType metin(QMetaType::QString), sayi(QMetaType::Double);
    mt.addField(QStringLiteral("RecId"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    for (const char* f : {"CinsKod", "Kod", "Unvan"})
        mt.addField(QLatin1String(f), metin);
    for (const char* f : {"Maliyet", "AlisFiyat", "TL", "USD", "EUR"})
        mt.addField(QLatin1String(f), sayi, bicim::kIkiHane);
    for (const char* f : {"BarkodNo", "ResimYolu", "Ok1", "Ok2", "Ok3", "Ok4", "Ok5", "Tema", "Sezon", "Kategori",
                          "ModelKod", "NitelikVeri1", "NitelikVeri2", "SatisHesapNo", "SatisIskontoHesapNo",
                          "AlisHesapNo", "AlisIskontoHesapNo", "AlternatifBarkod", "AsortiBarkod"})
        mt.addField(QLatin1String(f), metin);
    mt.addField(QStringLiteral("KdvOran"), sayi);
}

int ModelStokListeService::fiyatSutunu(const QString& ayar)
{
    bool ok = false;
    const int n = ayar.trimmed().toInt(&ok);
    // The number becomes part of a column name in the SQL, so nothing but 1 to 5 gets through: " 3
    // " gives 3, while an empty text, "0" and "6" throw.
    if (!ok || n < 1 || n > 5)
        throw Error(QStringLiteral("Satış fiyat sütunu 1 ile 5 arasında olmalıdır (Kullanıcı Tercihleri): \"%1\"")
                        .arg(ayar),
                    QStringLiteral("EGirdiHatasi"));
    return n;
}

QString ModelStokListeService::filtre(const ModelStokSecimi& s) const
{
    // Each part opens with " and ", so the result can only be appended to a where clause that
    // already has a condition. The parts use the aliases sk, mk and df of sorgu; df is in the
    // query only when listeNo is set, which is also the only case that refers to it here.
    QString f;
    if (s.modelKod)
        f += QStringLiteral(" and ") + TDm::GetFilter(QStringLiteral("mk.ModelKod"), *s.modelKod);
    if (s.stokKod)
        f += QStringLiteral(" and ") + TDm::GetFilter(QStringLiteral("sk.StokKod"), *s.stokKod);
    // The brackets hold the alternatives together. Without them "and" would bind tighter than
    // "or", and a row of the second CinsKod would pass without meeting the join or the other
    // filters.
    if (s.cins && !s.cins->isEmpty()) {
        QStringList terimler;
        for (const QString& c : *s.cins)
            terimler << QStringLiteral("sk.CinsKod = ") + sqlQuote(c);
        f += QStringLiteral(" and (") + terimler.join(QStringLiteral(" or ")) + QStringLiteral(")");
    }
    // The array counts from 0 and the columns from 1: s.ok[0] filters mk.OK1 and s.ok[4] filters
    // mk.OK5.
    for (int i = 0; i < 5; ++i)
        f += listeKosulu(QStringLiteral("mk.OK%1").arg(i + 1), s.ok[i]);
    if (s.barkod)
        f += QStringLiteral(" and ") + TDm::GetFilter(QStringLiteral("sk.Barkod"), *s.barkod);
    f += listeKosulu(QStringLiteral("mk.tema"), s.tema);
    f += listeKosulu(QStringLiteral("mk.sezon"), s.sezon);
    f += listeKosulu(QStringLiteral("mk.kategori"), s.kategori);
    if (s.listeNo)
        // the rights compare texts: the list number as text beside the number
        f += QStringLiteral(" and ") + TDm::GetFilter(QStringLiteral("df.listeno"), *s.listeNo) +
             QStringLiteral(" and ") + m_dm.GetFiyatListesiKartFiltre(QStringLiteral("df.listenometin"));
    return f;
}

QString ModelStokListeService::sorgu(const ModelStokSecimi& s) const
{
    // The three settings are checked in every case, so a bad one stops the run even when a price
    // list supplies the sale prices. The TL number also chooses the purchase price column.
    const QString tl = QString::number(fiyatSutunu(s.tlSutun));
    const QString usd = QString::number(fiyatSutunu(s.usdSutun));
    const QString eur = QString::number(fiyatSutunu(s.eurSutun));
    // A model row takes its name, picture, special codes and cost from the model card, a stock
    // row from its own card. With a list the prices are the list's largest over the grouped row.
    struct Kolon {
        // An empty ad means the column goes by its own name, so "mk.tema" is read back as tema in
        // doldur.
        QString ifade, ad;
    };
    const QString kart = s.stok ? QStringLiteral("sk.") : QStringLiteral("mk.");
    // The code has to stay the first entry, because the ordering at the end takes its expression
    // from kolonlar.first().
    QList<Kolon> kolonlar{{s.stok ? QStringLiteral("sk.stokkod") : QStringLiteral("sk.modelkod"), QStringLiteral("kod")},
                          {kart + QStringLiteral("unvan"), {}},
                          {QStringLiteral("sk.cinskod"), {}},
                          {QStringLiteral("sk.alisfiyat") + tl, QStringLiteral("alisfiyat")},
                          {kart + QStringLiteral("resim"), {}},
                          {QStringLiteral("mk.tasarimtarihi"), {}}};
    for (int i = 1; i <= 5; ++i)
        kolonlar << Kolon{kart + QStringLiteral("ok%1").arg(i), {}};
    for (const char* k : {"mk.tema", "mk.sezon", "mk.kategori", "sk.modelkod"})
        kolonlar << Kolon{QLatin1String(k), {}};
    if (s.stok)
        kolonlar << Kolon{QStringLiteral("sk.nitelikveri1"), {}} << Kolon{QStringLiteral("sk.nitelikveri2"), {}};
    // The suffixes 0, 1 and 2 are read back as mtl, musd and meur, the TL, USD and EUR parts that
    // maliyet adds up.
    for (const auto& [i, ad] : {std::pair{0, "mtl"}, {1, "musd"}, {2, "meur"}})
        kolonlar << Kolon{kart + QStringLiteral("mal_toptutar_%1").arg(i), QLatin1String(ad)};
    if (s.stok)
        kolonlar << Kolon{QStringLiteral("sk.barkod"), QStringLiteral("barkodno")};
    for (const char* k : {"mk.satishesapno", "mk.satisiskontohesapno", "mk.alishesapno", "mk.alisiskontohesapno",
                          "sk.alternatifbarkod", "sk.asortibarkod"})
        kolonlar << Kolon{QLatin1String(k), {}};
    kolonlar << Kolon{QStringLiteral("mk.kdv"), QStringLiteral("kdvoran")};
    // With a list the prices are aggregates, which is why they are kept apart from kolonlar: all
    // of kolonlar goes into the group by and these must not. Without a list they are plain columns
    // of the stock card.
    const QList<Kolon> fiyatlar =
        s.listeNo ? QList<Kolon>{{QStringLiteral("(max(df.tl1)+max(df.tl2))"), QStringLiteral("tl")},
                                 {QStringLiteral("max(df.usd)"), QStringLiteral("usd")},
                                 {QStringLiteral("max(df.eur)"), QStringLiteral("eur")}}
                  : QList<Kolon>{{QStringLiteral("sk.satisfiyat") + tl, QStringLiteral("tl")},
                                 {QStringLiteral("sk.satisfiyat") + usd, QStringLiteral("usd")},
                                 {QStringLiteral("sk.satisfiyat") + eur, QStringLiteral("eur")}};
    QStringList secilen, gruplanan;
    for (const Kolon& k : kolonlar) {
        // The select part carries the alias while the group by part takes the bare expression, so
        // a column added to kolonlar reaches both without further work.
        secilen << (k.ad.isEmpty() ? k.ifade : k.ifade + QStringLiteral(" as ") + k.ad);
        gruplanan << k.ifade;
    }
    for (const Kolon& k : fiyatlar)
        secilen << k.ifade + QStringLiteral(" as ") + k.ad;
    // A constant needs no place in the group by, and it gives model rows the same barkodno column
    // that stock rows have.
    if (!s.stok)
        secilen << QStringLiteral("' ' as barkodno");
    QString sql = QStringLiteral(" Select ") + secilen.join(QLatin1Char(',')) +
                  QStringLiteral(" from sss_kr_stokkart sk,sss_kr_modelkart mk");
    // This condition joins the two cards, so a stock card without a model card does not appear. It
    // also supplies the first condition that the parts from filtre are appended to.
    QString kosul = QStringLiteral(" where mk.modelkod=sk.modelkod ");
    // df turns the list number into text under the name listenometin, which the rights condition
    // in filtre compares. The join on df.kod drops stock cards that have no price in a matching
    // list.
    if (s.listeNo) {
        // the list numbers come in through the filter alone, so a list or a range finds rows
        sql += QStringLiteral(",(select d.kod,d.listeno,d.tl1,d.tl2,d.usd,d.eur,cast(d.listeno as varchar(20)) as "
                              "listenometin from sss_pr_detfiyatliste d) df");
        kosul += QStringLiteral("and sk.stokkod=df.kod ");
    }
    sql += kosul + filtre(s);
    if (s.listeNo)
        sql += QStringLiteral(" group by ") + gruplanan.join(QLatin1Char(','));
    // Sorted by CinsKod and then by the code; doldur numbers its rows in this order, and the
    // workbook and XML follow it.
    return sql + QStringLiteral(" order by sk.cinskod,") + kolonlar.first().ifade + QLatin1Char(' ');
}

// Converts the three cost parts into one currency, with both rates given as TL for one unit. An
// empty result means that a rate the sum needs is missing, which differs from a cost of 0.
std::optional<double> ModelStokListeService::maliyet(int pb, double mtl, double musd, double meur, double rUsd,
                                                     double rEur)
{
    // a part of 0 needs no rate; a rate of 0 is a missing one
    const auto gerek = [](bool lazim, double kur) { return !lazim || kur > 0; };
    switch (pb) {
    // TL: with parts of 100 TL, 10 USD and 5 EUR and rates of 30 and 33, the cost is 300 + 100 +
    // 165 = 565. With only the TL part, both rates may be 0.
    case 0:
        if (!gerek(musd != 0, rUsd) || !gerek(meur != 0, rEur))
            return std::nullopt;
        return (musd == 0 ? 0 : musd * rUsd) + mtl + (meur == 0 ? 0 : meur * rEur);
    // USD: the EUR part goes through TL and so needs both rates. Parts of 300 TL, 10 USD and 5 EUR
    // at 30 and 33 give 10 + 10 + 5.5 = 25.5. Skipping the parts of 0 also avoids dividing by a
    // rate of 0.
    case 1:
        if (!gerek(mtl != 0 || meur != 0, rUsd) || !gerek(meur != 0, rEur))
            return std::nullopt;
        return (mtl == 0 ? 0 : mtl / rUsd) + musd + (meur == 0 ? 0 : meur * rEur / rUsd);
    // EUR mirrors the USD case: 330 TL, 11 USD and 5 EUR at 30 and 33 give 10 + 10 + 5 = 25. A
    // pure EUR cost comes back unchanged without any rate.
    case 2:
        if (!gerek(mtl != 0 || musd != 0, rEur) || !gerek(musd != 0, rUsd))
            return std::nullopt;
        return (mtl == 0 ? 0 : mtl / rEur) + (musd == 0 ? 0 : musd * rUsd / rEur) + meur;
    default:
        return 0.0;   // a typed currency: the cost keeps its 0
    }
}

bool ModelStokListeService::doldur(const ModelStokSecimi& s, const QString& resimKlasoru, const QString& bosResim,
                                   MemTable& mt, KurEksigi& eksik, const std::function<bool(int, int)>& ilerleme)
{
    alanlar(mt);
    const QString sql = sorgu(s);
    QList<QVariantMap> satirlar;
    {
        // All rows are read before any is worked on: the loop below needs the total for its
        // progress call, and the query object is gone before that loop asks m_dm for pictures and
        // rates.
        SqlQuery q = m_dm.DbBaglanti.query(sql);
        q.exec();
        const QStringList adlar = q.columnNames();
        while (q.next()) {
            QVariantMap r;
            // The keys are put in lower case because the lookups below use lower case names,
            // whatever case the database reports.
            for (int i = 0; i < adlar.size(); ++i)
                r.insert(adlar.at(i).toLower(), q.value(i));
            satirlar << r;
        }
    }
    // the rates of a design day, asked of nobody (a past day)
    QHash<QPair<QDate, QString>, double> kurlar;
    const auto kur = [&](const QDate& gun, const QString& pb) {
        // A model without a design date gets the rate 0, which maliyet treats as missing if the
        // cost needs it.
        if (!gun.isValid())
            return 0.0;
        const auto k = qMakePair(gun, pb);
        auto it = kurlar.constFind(k);
        // Each day and currency is looked up once per run. A rate of 0 is kept as well, so a
        // missing one is not asked for again.
        if (it == kurlar.constEnd())
            it = kurlar.insert(k, kayitliKur(m_dm, gun, pb));
        return it.value();
    };
    mt.beginUpdate();
    // The old rows go only after the query has been read, so a query that throws leaves the
    // previous result in the table.
    mt.clear();
    QHash<QString, int> modeller;   // model code -> entry
    bool tamam = true;
    const auto metin = [](const QVariantMap& r, const char* k) { return r.value(QLatin1String(k)).toString().trimmed(); };
    const auto sayi = [](const QVariantMap& r, const char* k) { return r.value(QLatin1String(k)).toDouble(); };
    for (int i = 0; i < satirlar.size(); ++i) {
        // The progress function may be empty. When it returns false the loop stops before row i;
        // the rows already added stay in the table, and the false result tells the caller not to
        // use them.
        if (ilerleme && !ilerleme(i, static_cast<int>(satirlar.size()))) {
            tamam = false;
            break;
        }
        const QVariantMap& r = satirlar.at(i);
        const QString kod = r.value(QStringLiteral("kod")).toString();
        if (!s.stok) {
            const auto it = modeller.constFind(kod);
            // The query returns a row for each stock card or price group, so a model can come up
            // repeatedly. Its first row creates the entry, and later ones can only raise the four
            // prices: TL 120 followed by 150 and 90 ends as 150. Name, picture, cost and the other
            // fields remain those of the first row.
            if (it != modeller.constEnd()) {
                for (const auto& [alan, kolon] : {std::pair{"AlisFiyat", "alisfiyat"}, {"TL", "tl"}, {"USD", "usd"}, {"EUR", "eur"}})
                    if (sayi(r, kolon) > mt.value(it.value(), QLatin1String(alan)).toDouble())
                        mt.setValue(it.value(), QLatin1String(alan), sayi(r, kolon));
                continue;
            }
        }
        QVariantMap e;
        // RecId counts the rows kept, SiraNo the rows read. For the models A, A, B the two entries
        // get RecId 1 and 2 but SiraNo 1 and 3, so SiraNo may have gaps yet still rises in query
        // order.
        e.insert(QStringLiteral("RecId"), mt.rowCount() + 1);
        e.insert(QStringLiteral("SiraNo"), i + 1);
        e.insert(QStringLiteral("CinsKod"), metin(r, "cinskod"));
        e.insert(QStringLiteral("Kod"), kod.trimmed());
        e.insert(QStringLiteral("Unvan"), metin(r, "unvan"));
        e.insert(QStringLiteral("AlisFiyat"), sayi(r, "alisfiyat"));
        e.insert(QStringLiteral("TL"), sayi(r, "tl"));
        e.insert(QStringLiteral("USD"), sayi(r, "usd"));
        e.insert(QStringLiteral("EUR"), sayi(r, "eur"));
        e.insert(QStringLiteral("BarkodNo"), s.stok ? metin(r, "barkodno") : QStringLiteral(" "));
        // The temporary made by toLatin1 lives until the end of this statement, so the pointer is
        // valid for as long as metin uses it.
        for (int k = 1; k <= 5; ++k)
            e.insert(QStringLiteral("Ok%1").arg(k), metin(r, QStringLiteral("ok%1").arg(k).toLatin1().constData()));
        e.insert(QStringLiteral("Tema"), metin(r, "tema"));
        e.insert(QStringLiteral("Sezon"), metin(r, "sezon"));
        e.insert(QStringLiteral("Kategori"), metin(r, "kategori"));
        e.insert(QStringLiteral("ModelKod"), metin(r, "modelkod"));
        // The query selects these two columns for stock rows alone; model rows leave both fields
        // unset.
        if (s.stok) {
            e.insert(QStringLiteral("NitelikVeri1"), metin(r, "nitelikveri1"));
            e.insert(QStringLiteral("NitelikVeri2"), metin(r, "nitelikveri2"));
        }
        e.insert(QStringLiteral("SatisHesapNo"), metin(r, "satishesapno"));
        e.insert(QStringLiteral("SatisIskontoHesapNo"), metin(r, "satisiskontohesapno"));
        e.insert(QStringLiteral("AlisHesapNo"), metin(r, "alishesapno"));
        e.insert(QStringLiteral("AlisIskontoHesapNo"), metin(r, "alisiskontohesapno"));
        e.insert(QStringLiteral("AlternatifBarkod"), metin(r, "alternatifbarkod"));
        e.insert(QStringLiteral("AsortiBarkod"), metin(r, "asortibarkod"));
        e.insert(QStringLiteral("KdvOran"), sayi(r, "kdvoran"));

        // picture: a name that does not read or would leave its folder gives the placeholder
        QString resim;
        // The picture belongs to the model, so a stock code is first turned into its model code.
        // Abort is caught ahead of Error and passed on to end the run, while another Error costs
        // the row nothing but its picture.
        try {
            const QString model = s.stok ? m_dm.GetStokModelList(kod) : kod;
            resim = m_dm.GetModelResimList(model).trimmed();
        } catch (const Abort&) {
            throw;
        } catch (const Error&) {
            resim.clear();
        }
        e.insert(QStringLiteral("ResimYolu"), !resim.isEmpty() && guvenliAd(resim)
                                                  ? QDir(resimKlasoru).filePath(resim)
                                                  : bosResim);

        // The cost is converted at the rates of the model's design date, not at today's.
        const QDate tasarim = r.value(QStringLiteral("tasarimtarihi")).toDate();
        const double mtl = sayi(r, "mtl"), musd = sayi(r, "musd"), meur = sayi(r, "meur");
        // A rate is fetched only if the cost can need it: a pure TL cost shown in TL asks for
        // none, while a EUR part shown in USD asks for both. A rate not fetched stays 0, which
        // maliyet accepts when the matching part is 0.
        const double rUsd = musd != 0 || (s.maliyetPB == 1 && (mtl != 0 || meur != 0)) ||
                                    (s.maliyetPB == 2 && musd != 0)
                                ? kur(tasarim, QStringLiteral("USD"))
                                : 0;
        const double rEur = meur != 0 || (s.maliyetPB == 2 && (mtl != 0 || musd != 0))
                                ? kur(tasarim, QStringLiteral("EUR"))
                                : 0;
        const std::optional<double> m = maliyet(s.maliyetPB, mtl, musd, meur, rUsd, rEur);
        // With a missing rate the field is left out instead of set to 0, so the outputs can show a
        // blank, and the row is counted for the notice beside the list.
        if (m)
            e.insert(QStringLiteral("Maliyet"), *m);
        else
            eksik.ekle();
        const int yeni = mt.appendRow(e);
        // Keyed with the code as the query gave it, untrimmed, just as the lookup above does it.
        // The stored row number holds because rows are only appended during the loop.
        if (!s.stok)
            modeller.insert(kod, yeni);
    }
    mt.endUpdate();
    return tamam;
}

const QStringList& ModelStokListeService::kitapBasliklari()
{
    // The position in this list is the column number in kitap, so a heading moved or added here
    // needs the same change there.
    static const QStringList b{
        QStringLiteral("CinsKod"),          QStringLiteral("ModelKod"),         QStringLiteral("Kod"),
        QStringLiteral("Unvan"),            QStringLiteral("Renk"),             QStringLiteral("Beden"),
        QStringLiteral("Barkod"),           QStringLiteral("Ok1"),              QStringLiteral("Ok2"),
        QStringLiteral("Ok3"),              QStringLiteral("Ok4"),              QStringLiteral("Ok5"),
        QStringLiteral("Maliyet"),          QStringLiteral("TL"),               QStringLiteral("USD"),
        QStringLiteral("EUR"),              QStringLiteral("Stok Adet"),        QStringLiteral("SatisHesapNo"),
        QStringLiteral("SatisIskontoHesapNo"), QStringLiteral("AlisHesapNo"),   QStringLiteral("AlisIskontoHesapNo"),
        QStringLiteral("ModelUnvan"),       QStringLiteral("AlternatifBarkod"), QStringLiteral("AsortiBarkod"),
        QStringLiteral("Tema"),             QStringLiteral("Sezon"),            QStringLiteral("Kategori")};
    return b;
}

report::XlsxKitap ModelStokListeService::kitap(const MemTable& mt, int tip, const StokAdedi& stokAdet,
                                               const ModelUnvani& modelUnvan)
{
    // The last column, counted from 0: the 27 headings take 0 to 26. It has to stay one less than
    // the size of kitapBasliklari.
    const int son = 26;
    const QString bicim = QStringLiteral("#,##0.00");
    report::XlsxKitap k(QStringLiteral("Sayfa1"));
    kitapCercevesi(k, QStringLiteral("LİSTE"), 3, 0, son, 30);
    for (int c = 0; c <= son; ++c)
        k.sutunGenisligi(c, 15);
    // Row 0 holds the title and row 2 the headings; the data starts at row 3.
    k.yaziBoyu(0, 0, 0, son, 20);
    k.kalin(2, 0, 2, son);
    const QStringList& b = kitapBasliklari();
    for (int c = 0; c <= son; ++c)
        k.metin(2, c, b.at(c));
    // sort returns row numbers in SiraNo order, and the loop reads the table through them. The
    // cast is there because sort cannot be called on a const table.
    const std::vector<int> sira = const_cast<MemTable&>(mt).sort(QStringLiteral("SiraNo"));
    int satir = 3;
    for (int r : sira) {
        const auto v = [&](const char* alan) { return mt.value(r, QLatin1String(alan)).toString(); };
        const auto yaz = [&](int c, const char* alan) { k.metin(satir, c, v(alan)); };
        yaz(0, "CinsKod");
        yaz(1, "ModelKod");
        yaz(2, "Kod");
        yaz(3, "Unvan");
        yaz(4, "NitelikVeri1");
        yaz(5, "NitelikVeri2");
        yaz(6, "BarkodNo");
        for (int i = 0; i < 5; ++i)
            k.metin(satir, 7 + i, mt.value(r, QStringLiteral("Ok%1").arg(i + 1)).toString());
        const QVariant m = mt.value(r, QStringLiteral("Maliyet"));
        // A cost that could not be converted leaves its cell blank; a cost of 0 is written as a
        // number.
        if (!m.isNull() && m.isValid())
            k.sayi(satir, 12, m.toDouble(), bicim);
        k.sayi(satir, 13, mt.value(r, QStringLiteral("TL")).toDouble(), bicim);
        k.sayi(satir, 14, mt.value(r, QStringLiteral("USD")).toDouble(), bicim);
        k.sayi(satir, 15, mt.value(r, QStringLiteral("EUR")).toDouble(), bicim);
        // Kod is a stock code or a model code depending on how the table was filled, and tip has
        // to say which.
        k.sayi(satir, 16, stokAdet(v("Kod"), tip), QStringLiteral("#,##0"));
        yaz(17, "SatisHesapNo");
        yaz(18, "SatisIskontoHesapNo");
        yaz(19, "AlisHesapNo");
        yaz(20, "AlisIskontoHesapNo");
        // Looked up by ModelKod, since Unvan in column 3 is the stock card's name when the rows
        // are stock cards.
        k.metin(satir, 21, modelUnvan(v("ModelKod")));
        yaz(22, "AlternatifBarkod");
        yaz(23, "AsortiBarkod");
        yaz(24, "Tema");
        yaz(25, "Sezon");
        yaz(26, "Kategori");
        ++satir;
    }
    return k;
}

QString ModelStokListeService::xmlSayi(const QString& bicim, double v)
{
    QString s = fmt::formatFloat(bicim, v);
    // the session's "." and "," the other way round
    for (QChar& c : s) {
        // Both signs are swapped in a single pass: "1.234,50" becomes "1,234.50". Replacing one
        // sign and then the other would turn the first ones back.
        if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
        else if (c == QLatin1Char(','))
            c = QLatin1Char('.');
    }
    return s;
}

void ModelStokListeService::xml(const MemTable& mt, int tip, const StokAdedi& stokAdet, const ModelUnvani& modelUnvan,
                                pugi::xml_document& belge)
{
    // Whatever the caller's document held is dropped, so the result has one declaration and one
    // root.
    belge.reset();
    pugi::xml_node bildirim = belge.append_child(pugi::node_declaration);
    bildirim.append_attribute("version") = "1.0";
    bildirim.append_attribute("encoding") = "windows-1254";
    pugi::xml_node kok = belge.append_child("ModelStok");
    const std::vector<int> sira = const_cast<MemTable&>(mt).sort(QStringLiteral("SiraNo"));
    QString oncekiModel;
    int varyasyon = 0;
    bool ilk = true;
    const QString sifir = xmlSayi(bicim::kIkiHane, 0);
    for (int r : sira) {
        const auto v = [&](const char* alan) { return mt.value(r, QLatin1String(alan)).toString(); };
        const QString model = v("ModelKod");
        // Numbers the consecutive rows of one model: M1, M1, M2 give M1-1, M1-2 and M2-1. The
        // count starts again at 1 as soon as the model code changes.
        varyasyon = ilk || model != oncekiModel ? 1 : varyasyon + 1;
        ilk = false;
        oncekiModel = model;
        const QVariant m = mt.value(r, QStringLiteral("Maliyet"));
        // The order of this list is the order of the elements in each product. Numbers are passed
        // as finished texts from xmlSayi, and a missing Maliyet becomes an empty text instead of
        // 0.
        const QList<std::pair<const char*, QString>> alanlar{
            {"URUNKARTID", QStringLiteral("0")},
            {"URUNID", QStringLiteral("0")},
            {"STOKKODU", model},
            {"VARYASYONKODU", model + QLatin1Char('-') + QString::number(varyasyon)},
            {"BARKOD", v("BarkodNo")},
            {"URUNADI", modelUnvan(model)},
            {"ONYAZI", QString()},
            {"ACIKLAMA", QString()},
            {"PUANDEGER", QStringLiteral("0")},
            {"MARKA", QString()},
            {"TEDARIKCI", QString()},
            {"MAKSTAKSITSAYISI", QStringLiteral("9")},
            {"BREADCRUMBKAT", QString()},
            {"KATEGORILER", QString()},
            {"SATISBIRIMI", QStringLiteral("ADET")},
            {"VITRIN", QStringLiteral("1")},
            {"YENIURUN", QStringLiteral("1")},
            {"FIRSATURUNU", QStringLiteral("1")},
            {"FBSTOREGOSTER", QStringLiteral("0")},
            {"SEO_SAYFABASLIK", QStringLiteral("TİCİMAX")},
            {"SEO_ANAHTARKELIME", QStringLiteral("TİCİMAX")},
            {"SEO_SAYFAACIKLAMA", QStringLiteral("TİCİMAX")},
            {"UCRETSIZKARGO", QStringLiteral("0")},
            {"STOKADEDI", xmlSayi(QStringLiteral("###,##0"), stokAdet(v("Kod"), tip))},
            {"ALISFIYATI", m.isNull() || !m.isValid() ? QString() : xmlSayi(bicim::kIkiHane, m.toDouble())},
            {"SATISFIYATI", xmlSayi(bicim::kIkiHane, mt.value(r, QStringLiteral("TL")).toDouble())},
            {"INDIRIMLIFIYAT", sifir},
            {"UYETIPIFIYAT1", sifir},
            {"UYETIPIFIYAT2", sifir},
            {"UYETIPIFIYAT3", sifir},
            {"UYETIPIFIYAT4", sifir},
            {"UYETIPIFIYAT5", sifir},
            {"KDVORAN", xmlSayi(QStringLiteral("###,##0"), mt.value(r, QStringLiteral("KdvOran")).toDouble())},
            {"KDVDAHIL", QStringLiteral("1")},
            {"PARABIRIMI", QStringLiteral("TL")},
            {"KUR", QStringLiteral("1")},
            {"KARGOAGIRLIGI", QStringLiteral("1")},
            {"KARGOUCRETI", QStringLiteral("0")},
            {"URUNAKTIF", QStringLiteral("1")},
            {"VARYASYON", QStringLiteral("Renk;") + v("NitelikVeri1") + QStringLiteral(",Beden;") + v("NitelikVeri2")},
            {"TAHMINITESLIMSURESIGOSTER", QStringLiteral("0")},
        };
        // pugixml takes narrow names as UTF-8, so this literal relies on the source being compiled
        // as UTF-8.
        pugi::xml_node urun = kok.append_child("Ürün");
        for (const auto& [ad, deger] : alanlar) {
            pugi::xml_node n = urun.append_child(ad);
            // An empty value still gets its element, only without text, so every product has the
            // same set of elements.
            if (!deger.isEmpty())
                n.text().set(deger.toUtf8().constData());
        }
    }
}

} // namespace talvo

/*
 * Turns the report dialog's selection into rows, a sort order and a template. hazirla() gets two
 * queries from parca(), one over station movements and one over production orders, joins them with
 * Union All and adds a picture path, a station label and an order date to each row. The 29 query
 * columns, the names in alanlar() and the positions read in hazirla() form one layout and have to
 * change together. The built-in template takes its groups from siralama(), the same list that
 * sorts the rows.
 */
#include "production/UretimOzelRaporService.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "shell/MenuServicePrefs.h"

#include <QDir>
#include <QFileInfo>

namespace talvo {

namespace {

// " and (col=:p1 or col=:p2 ...)" with the values bound; nothing for an empty list
QString esitlikler(const QString& kolon, const QStringList& degerler, const QString& onek, QVariantMap& b)
{
    if (degerler.isEmpty())
        return {};
    QStringList l;
    for (const QString& d : degerler) {
        // The map grows with each insert, so filters that share it get different names. Starting
        // from an empty map with prefix i, stations A and B become i0 and i1, and a model added
        // next becomes i2.
        const QString ad = QStringLiteral("%1%2").arg(onek).arg(b.size());
        b.insert(ad, d);
        l << QStringLiteral("%1=:%2").arg(kolon, ad);
    }
    return QStringLiteral(" and (") + l.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

} // namespace

// These texts are combo entries and endings of template names, and those from Tema to Ok5 are also
// used as sort columns, so renaming one reaches further than the dialog.
QStringList UretimOzelRaporService::gruplar()
{
    return {QStringLiteral("Istasyon"), QStringLiteral("Fasoncu"), QStringLiteral("Tema"),
            QStringLiteral("Sezon"),    QStringLiteral("Kategori"), QStringLiteral("Ok1"),
            QStringLiteral("Ok2"),      QStringLiteral("Ok3"),     QStringLiteral("Ok4"),
            QStringLiteral("Ok5"),      QStringLiteral("PlanTarih")};
}

// The order is the row layout: 0 to 25 from the overview, 26 to 28 Tema, Sezon and Kategori, then
// four values that hazirla() appends. The first 29 names also label the columns of the union, so a
// moved name would label the wrong data.
QStringList UretimOzelRaporService::alanlar()
{
    // the overview's fields up to the picture, then the card's groupings and the computed ones
    return UretimOzelService::alanlar().mid(0, 26)
           + QStringList{QStringLiteral("Tema"),      QStringLiteral("Sezon"),   QStringLiteral("Kategori"),
                         QStringLiteral("ResimYolu"), QStringLiteral("Istasyon2"), QStringLiteral("UETarih"),
                         QStringLiteral("ResimPath")};
}

// The picture sheet wins over the grouping: with resimli set the name is UretimOzel whatever grup
// holds. Otherwise Tema gives UretimOzelTema, PlanTarih gives UretimOzelPlan, and a text unknown
// to gruplar() gives UretimOzelIstasyon.
QString UretimOzelRaporService::sablon(const UretimOzelRaporSecimi& s)
{
    if (s.resimli)
        return QStringLiteral("UretimOzel");
    if (s.grup == QLatin1String("PlanTarih"))
        return QStringLiteral("UretimOzelPlan");
    return QStringLiteral("UretimOzel") + (gruplar().contains(s.grup) ? s.grup : QStringLiteral("Istasyon"));
}

QStringList UretimOzelRaporService::siralama(const UretimOzelRaporSecimi& s)
{
    const QString m = QStringLiteral("ModelKod");
    if (s.resimli)
        return {QStringLiteral("IstasyonNo"), QStringLiteral("FasoncuKod"), m, QStringLiteral("StokKod")};
    if (s.grup == QLatin1String("Fasoncu"))
        return {QStringLiteral("FasoncuKod"), QStringLiteral("Kategori"), m};
    if (s.grup == QLatin1String("PlanTarih"))
        return {QStringLiteral("PlanlananTarih"), m};
    // The group text enters the Order By as it stands, so it must be one of gruplar(): Sezon sorts
    // by Sezon, ModelKod. An unknown text falls to the station order, in step with sablon().
    if (s.grup != QLatin1String("Istasyon") && gruplar().contains(s.grup))
        return {s.grup, m};
    return {QStringLiteral("IstasyonNo"), QStringLiteral("Kategori"), m};
}

QStringList UretimOzelRaporService::liste(const UretimOzelDevir& d, const QString& kolon) const
{
    if (d.sqlid != 1 && d.sqlid != 3)
        throw Error(QStringLiteral("Önce Yenile ile listeyi alınız."));
    // Case does not matter in the column name, and a name other than the three tested falls
    // through to StokKod.
    const QString k = kolon.toLower();
    const QString alan = k == QLatin1String("istasyonno")   ? QStringLiteral("IstasyonNo")
                         : k == QLatin1String("fasoncukod") ? QStringLiteral("FasoncuKod")
                         : k == QLatin1String("modelkod")   ? QStringLiteral("ModelKod")
                                                            : QStringLiteral("StokKod");
    if (alan == QLatin1String("StokKod")) {
        // by model the stock codes stay those of the last refresh by line
        if (d.sqlid == 3 && !d.stokFiltresi)
            throw Error(QStringLiteral("Stok kodları listesi için önce model bazlı olmadan Yenile yapınız."));
        return UretimOzelService(m_dm).listeDegerleri(d.sqlid == 3 ? *d.stokFiltresi : d.filtre, alan);
    }
    return UretimOzelService(m_dm).listeDegerleri(d.filtre, alan);
}

// Builds one half of the union: station movements when istasyon is true, production orders
// otherwise. Both halves must yield the same columns in the same order, so the order half puts
// constants where it has no data: YONETIM, price 0, TL, Uretim Emri and amount 0.
QString UretimOzelRaporService::parca(bool istasyon, int seviye, const UretimOzelRaporSecimi& s, QVariantMap& b) const
{
    const QString acik = istasyon ? QStringLiteral("(d.miktar-(coalesce(d.bmiktar, 0)+coalesce(d.firemiktar, 0)))")
                                  : QStringLiteral("(d.miktar-coalesce(d.bmiktar, 0))");
    // Both halves write into the same map, and C++ does not fix which of the two calls in
    // hazirla() runs first. Separate prefixes keep their parameters apart either way, above all
    // the fixed endings a and b.
    const QString onek = istasyon ? QStringLiteral("i") : QStringLiteral("e");
    QString k;
    // Station and subcontractor choices narrow the station half only; production orders stay in
    // the report whatever is picked there. Model and stock choices apply to both halves.
    if (istasyon && s.istasyonlar)
        k += esitlikler(QStringLiteral("b.istasyonno"), *s.istasyonlar, onek, b);
    if (istasyon && s.fasoncular)
        k += esitlikler(QStringLiteral("b.fasoncukod"), *s.fasoncular, onek, b);
    if (s.modeller)
        k += esitlikler(QStringLiteral("d.modelkod"), *s.modeller, onek, b);
    if (s.stoklar)
        k += esitlikler(QStringLiteral("d.stokkod"), *s.stoklar, onek, b);
    // Without a chosen range the bounds are -1 and 1, so a line needs an open quantity of at least
    // 1 or at most -1. A station line with miktar 10, bmiktar 7 and firemiktar 3 is open 0 and
    // drops out; with firemiktar 0 it is open 3 and stays. By model, the test still applies to
    // single lines, before the sum.
    const QPair<double, double> aralik = s.miktarAraligi.value_or(qMakePair(-1.0, 1.0));
    k += QStringLiteral(" and (%1>=:%2b or %1<=:%2a)").arg(acik, onek);
    b.insert(onek + QLatin1Char('a'), aralik.first);
    b.insert(onek + QLatin1Char('b'), aralik.second);

    const QString tutar = istasyon ? QStringLiteral("(d.miktar-coalesce(d.bmiktar, 0))*coalesce(d.birimfiyat, 0)")
                                   : QStringLiteral("0");
    const QString bas = istasyon ? QStringLiteral("tek_hr_basistasyonhareket b Join tek_hr_detistasyonhareket d On "
                                                  "d.hareketno=b.hareketno")
                                 : QStringLiteral("tek_hr_basuretimemri b Join tek_hr_deturetimemri d On "
                                                  "d.uretimemrino=b.uretimemrino");
    const QString fason = istasyon ? QStringLiteral("b.fasoncukod") : QStringLiteral("'YONETIM'");
    const QString no = istasyon ? QStringLiteral("b.hareketno") : QStringLiteral("b.uretimemrino");
    const QString bf = istasyon ? QStringLiteral("d.birimfiyat") : QStringLiteral("0");
    const QString pb = istasyon ? QStringLiteral("d.parabirimi") : QStringLiteral("'TL'");
    const QString ist = istasyon ? QStringLiteral("b.istasyonno") : QStringLiteral("'Uretim Emri'");
    const QString koku = istasyon ? QStringLiteral("d.kokueno") : QStringLiteral("b.uretimemrino");
    if (seviye == 1)
        return QStringLiteral("Select %1, b.tarih, b.planlanantarih, %2, %3, %4, d.sirano, %5, d.stokkod, s.modelkod, "
                              "%6, %7, s.nitelikveri1, s.nitelikveri2, s.nitelikveri3, s.nitelikveri4, s.nitelikveri5, "
                              "s.cinskod, s.unvan, %8, s.ok1, s.ok2, s.ok3, s.ok4, s.ok5, s.resim, s.tema, s.sezon, "
                              "s.kategori From %9 Join sss_kr_stokkart s On s.stokkod=d.stokkod Where "
                              "coalesce(b.silindi, 0)=0%10")
            .arg(fason, no, bf, pb, acik, ist, koku, tutar, bas, k);
    const QString mKolonlar = QStringLiteral("m.cinskod, m.unvan, m.ok1, m.ok2, m.ok3, m.ok4, m.ok5, m.resim, m.tema, "
                                             "m.sezon, m.kategori");
    // The grouping repeats the plain columns of the Select; the order half leaves out those that
    // are constants there.
    const QString grup = istasyon ? QStringLiteral("b.fasoncukod, b.tarih, b.planlanantarih, b.hareketno, d.birimfiyat, "
                                                   "d.parabirimi, m.modelkod, b.istasyonno, d.kokueno")
                                  : QStringLiteral("b.tarih, b.planlanantarih, b.uretimemrino, m.modelkod");
    // The line number becomes 0, and the stock code and five attributes become blanks, so
    // positions match the query by line: quantity at 7, model at 9, picture at 25. Card data comes
    // from the model card here, not from the stock card.
    return QStringLiteral("Select %1, b.tarih, b.planlanantarih, %2, %3, %4, 0, sum(%5), ' ', m.modelkod, %6, %7, ' ', "
                          "' ', ' ', ' ', ' ', m.cinskod, m.unvan, sum(%8), m.ok1, m.ok2, m.ok3, m.ok4, m.ok5, m.resim, "
                          "m.tema, m.sezon, m.kategori From %9 Join sss_kr_stokkart s On s.stokkod=d.stokkod Join "
                          "sss_kr_modelkart m On m.modelkod=s.modelkod Where coalesce(b.silindi, 0)=0%10 Group By %11, %12")
        .arg(fason, no, bf, pb, acik, ist, koku, tutar, bas, k, grup, mKolonlar);
}

void UretimOzelRaporService::hazirla(int seviye, const UretimOzelRaporSecimi& s, MemTable& mt)
{
    if (seviye != 1 && seviye != 3)
        throw Error(QStringLiteral("Önce Yenile ile listeyi alınız."));
    QVariantMap b;
    // The column list after x gives the union the names of alanlar(), and the Order By relies on
    // those names.
    const QString sql = QStringLiteral("Select * From (%1 Union All %2) x (%3) Order By %4")
                            .arg(parca(true, seviye, s, b), parca(false, seviye, s, b),
                                 alanlar().mid(0, 29).join(u','), siralama(s).join(u','));
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(b).exec();
    UretimOzelService etiketler(m_dm);   // station labels once per kind and station
    QHash<qint64, QString> ueTarih;
    const QString klasor = userPrefs().glbResimYolu;
    QList<QVariantList> satirlar;
    while (q.next()) {
        QVariantList r;
        for (int i = 0; i < 29; ++i) {
            const QVariant v = q.value(i);
            r << (v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v);
        }
        // Position 11 is the production order number, d.kokueno in one half and b.uretimemrino in
        // the other. Its date is looked up once per number; a missing date is kept as an empty
        // text, so it is not queried again either.
        const qint64 koku = r.at(11).toLongLong();
        if (!ueTarih.contains(koku)) {
            const QVariant t = m_dm.DbBaglanti.scalar(
                QStringLiteral("Select tarih From tek_hr_basuretimemri Where uretimemrino=:u"), {{QStringLiteral("u"), koku}});
            ueTarih.insert(koku, t.isValid() && t.toDate().isValid() ? t.toDate().toString(QStringLiteral("dd.MM.yyyy"))
                                                                     : QString());
        }
        // These fill positions 29 to 32; ResimPath, the last, stays empty but must be present to
        // match the field list. The label is built from cinskod at 17 and the station at 10.
        r << resimYolu(q.value(25), klasor) << etiketler.IstasyonSiraNo(r.at(17).toString(), r.at(10).toString())
          << ueTarih.value(koku) << QVariant();
        satirlar << r;
    }
    // Replaced only after the last row is read, so a query that throws midway leaves the table's
    // earlier rows in place.
    mt.replaceRows(satirlar);
}

QVariant UretimOzelRaporService::resimYolu(const QVariant& resim, const QString& klasor)
{
    if (resim.isNull())
        return {};
    // a name read from the database is used by its file-name part only, inside the folder
    QString ad = QFileInfo(resim.toString().trimmed().replace(u'\\', u'/')).fileName();
    if (ad.isEmpty() || ad == QLatin1String(".") || ad == QLatin1String(".."))
        ad = QStringLiteral("bos.jpg");
    return QDir(klasor).filePath(ad);
}

QString UretimOzelRaporService::yerlesikSablon(const UretimOzelRaporSecimi& s)
{
    // a group per ordering field down to the model, whose group shows its picture when it has one
    QString gruplar;
    // The loop stops at ModelKod because the layout below has its own model group; a field sorted
    // after it, such as StokKod on the picture sheet, gets no header. For Fasoncu the headers are
    // FasoncuKod and Kategori. Grouping by fields the rows are not sorted on would repeat headers.
    for (const QString& alan : siralama(s)) {
        if (alan == QLatin1String("ModelKod"))
            break;
        gruplar += QStringLiteral("    <band type=\"groupHeader\" condition=\"frxDBDataset1.%1\" height=\"6\">\n"
                                  "      <text left=\"0\" top=\"0\" width=\"39\" height=\"5\" bold=\"true\">"
                                  "[frxDBDataset1.%1]</text>\n"
                                  "    </band>\n")
                       .arg(alan);
    }
    // Seven columns of 39 take 273 of the 277 left between the margins, and the detail texts of 24
    // and 15 fill one column exactly. The group bands go in at %1, ahead of the model group, which
    // keeps that one innermost.
    return QStringLiteral(
               "<report>\n"
               "  <page size=\"A4\" orientation=\"landscape\" width=\"297\" height=\"210\" margins=\"10\" "
               "columns=\"7\" column-width=\"39\" font=\"Arial\" font-size=\"8\">\n"
               "    <band type=\"reportTitle\" height=\"10\">\n"
               "      <text left=\"0\" top=\"0\" width=\"277\" height=\"8\" size=\"14\" bold=\"true\" "
               "align=\"center\">ÜRETİM ÖZEL</text>\n"
               "    </band>\n"
               "%1"
               "    <band type=\"groupHeader\" condition=\"frxDBDataset1.ModelKod\" height=\"40\">\n"
               "      <text left=\"0\" top=\"0\" width=\"39\" height=\"6\" size=\"11\" bold=\"true\">"
               "[frxDBDataset1.ModelKod]</text>\n"
               "      <picture name=\"ppImage1\" left=\"2\" top=\"6\" width=\"35\" height=\"33\" "
               "keep-aspect=\"true\" source=\"[frxDBDataset1.ResimYolu]\" visible=\"frxDBDataset1.ResimYolu &lt;&gt; "
               "''\"/>\n"
               "    </band>\n"
               "    <band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"4.5\">\n"
               "      <text left=\"0\" top=\"0\" width=\"24\" height=\"4.5\">[frxDBDataset1.NitelikVeri1]</text>\n"
               "      <text left=\"24\" top=\"0\" width=\"15\" height=\"4.5\" align=\"right\" "
               "format=\"###,##0.00\">[frxDBDataset1.Miktar]</text>\n"
               "    </band>\n"
               "    <band type=\"groupFooter\" height=\"5\">\n"
               "      <text left=\"24\" top=\"0\" width=\"15\" height=\"4.5\" align=\"right\" bold=\"true\" "
               "frame=\"t\" format=\"###,##0.00\">[SUM(frxDBDataset1.Miktar)]</text>\n"
               "    </band>\n"
               "    <band type=\"reportSummary\" height=\"6\">\n"
               "      <text left=\"0\" top=\"0\" width=\"24\" height=\"5\" bold=\"true\">TOPLAM :</text>\n"
               "      <text left=\"24\" top=\"0\" width=\"15\" height=\"5\" align=\"right\" bold=\"true\" "
               "format=\"###,##0.00\">[SUM(frxDBDataset1.Miktar)]</text>\n"
               "    </band>\n"
               "  </page>\n"
               "</report>\n")
        .arg(gruplar);
}

} // namespace talvo
